// The folder window: the volumes, folders and student files, the preview of
// a student's file and the group search.
#include "checker/frmFolder.h"

#include "checker/CheckerFiles.h"
#include "checker/CheckerShell.h"
#include "checker/FileWizard.h"
#include "checker/StudentFileSearch.h"
#include "checker/WizardFlow.h"
#include "core/Names.h"
#include "core/Services.h"
#include "data/FixedText.h"
#include "platform/Twips.h"
#include "platform/TypeAhead.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace corvana::dorvel
{

namespace folderNames = controls::frmFolder;

namespace
{
// Item data role that holds a folder-list line's full path. The visible text is an indented label,
// so folderOfItem reads the path from this role and never from the text.
constexpr int FolderPathRole = Qt::UserRole + 1;

// Builds a sunken panel label for one line of text. Its minimum height is the font height plus 6
// pixels, so an empty label still shows its frame (a 16-pixel font gives 22).
QLabel* borderedLabel(QWidget* parent, QLatin1String name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    // One line of text: the room a hidden file list leaves goes below, not into the label.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}
} // namespace

// Builds every control, lays them out in two columns over a button row, fixes the window size and
// then wires the signals. Form_Load and Form_Activate fill and arrange the controls later.
frmFolder::frmFolder(WizardFlow& flow, QWidget* parent)
    : DialogWindow(parent)
    , m_flow(flow)
{
    setObjectName(windows::frmFolder);
    setWindowTitle(QStringLiteral("Select Folder or File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    m_ui.drvDrives = new QComboBox(this);
    m_ui.drvDrives->setObjectName(folderNames::drvDrives);
    auto* lookIn = new QLabel(QStringLiteral("&Look in:"), this);
    lookIn->setBuddy(m_ui.drvDrives);
    m_ui.lblFolder = new QLabel(this);
    m_ui.lblFolder->setObjectName(folderNames::lblFolder);
    m_ui.lblFolder->setWordWrap(true);
    // Room for the two lines of either mode's text.
    m_ui.lblFolder->setMinimumHeight(m_ui.lblFolder->fontMetrics().lineSpacing() * 2 + 4);
    m_ui.dirDirs = new QListWidget(this);
    m_ui.dirDirs->setObjectName(folderNames::dirDirs);
    // Icons are as tall as a text line, so each folder row keeps the height of its text.
    const int iconSide = m_ui.dirDirs->fontMetrics().height();
    m_ui.dirDirs->setIconSize(QSize(iconSide, iconSide));
    m_ui.chkSubFolders = new QCheckBox(QStringLiteral("Include subfolders"), this);
    m_ui.chkSubFolders->setObjectName(folderNames::chkSubFolders);
    m_ui.chkSubFolders->setChecked(true);
    m_ui.Label2 = new QLabel(QStringLiteral("Include files containing the following characters: (e.g. 7-S):"), this);
    m_ui.Label2->setObjectName(folderNames::Label2);
    m_ui.Label2->setWordWrap(true);
    m_ui.txtInclude = new QLineEdit(this);
    m_ui.txtInclude->setObjectName(folderNames::txtInclude);
    m_ui.Label2->setBuddy(m_ui.txtInclude);
    // The filter selects the include text whole when it gets the focus (see eventFilter).
    m_ui.txtInclude->installEventFilter(this);
    auto* keyCaption = new QLabel(QStringLiteral("Answer Key"), this);
    m_ui.lblKey = borderedLabel(this, folderNames::lblKey);
    m_ui.lblFiles = new QLabel(QStringLiteral("Files:"), this);
    m_ui.lblFiles->setObjectName(folderNames::lblFiles);
    m_ui.filListBox = new QListWidget(this);
    m_ui.filListBox->setObjectName(folderNames::filListBox);
    // Type-ahead on both lists; the event filters on them add Return and Backspace handling for
    // folders and files.
    enableTypeAhead(m_ui.dirDirs);
    enableTypeAhead(m_ui.filListBox);
    m_ui.dirDirs->installEventFilter(this);
    m_ui.filListBox->installEventFilter(this);
    m_ui.lblName = borderedLabel(this, folderNames::lblName);

    m_ui.cmdCancel = new QPushButton(QStringLiteral("< &Back"), this);
    m_ui.cmdCancel->setObjectName(folderNames::cmdCancel);
    m_ui.cmdOK = new QPushButton(QStringLiteral("&Next >"), this);
    m_ui.cmdOK->setObjectName(folderNames::cmdOK);
    m_ui.cmdCancelSearch = new QPushButton(QStringLiteral("&Cancel"), this);
    m_ui.cmdCancelSearch->setObjectName(folderNames::cmdCancelSearch);
    m_ui.cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    m_ui.cmdExit->setObjectName(folderNames::cmdExit);
    m_ui.cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    m_ui.cmdHelp->setObjectName(folderNames::cmdHelp);
    // With auto-default off, a focused button does not take over Return; only cmdOK stays the
    // default.
    for (QPushButton* b : { m_ui.cmdCancel, m_ui.cmdOK, m_ui.cmdCancelSearch, m_ui.cmdExit, m_ui.cmdHelp })
        b->setAutoDefault(false);
    m_ui.cmdOK->setDefault(true);
    setDefaultButton(m_ui.cmdOK);
    setCancelButton(m_ui.cmdExit);

    auto* look = new QHBoxLayout;
    look->addWidget(lookIn);
    look->addWidget(m_ui.drvDrives, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(look);
    left->addWidget(m_ui.lblFolder);
    left->addWidget(m_ui.dirDirs, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_ui.chkSubFolders);
    right->addWidget(m_ui.Label2);
    right->addWidget(m_ui.txtInclude);
    right->addWidget(keyCaption);
    right->addWidget(m_ui.lblKey);
    right->addWidget(m_ui.lblFiles);
    right->addWidget(m_ui.filListBox, 1);
    right->addWidget(m_ui.lblName);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdOK);
    buttons->addWidget(m_ui.cmdCancelSearch);
    buttons->addWidget(m_ui.cmdExit);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // expandedTo takes the larger of each dimension. A 600×300 size hint against a 500×330 floor
    // gives a fixed 600×330 window.
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(7560), twipsToPixels(5590) - 40)));

    connect(m_ui.cmdOK, &QPushButton::clicked, this, &frmFolder::cmdOK_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmFolder::cmdCancel_Click);
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &frmFolder::cmdExit_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmFolder::cmdHelp_Click);
    connect(m_ui.cmdCancelSearch, &QPushButton::clicked, this, &frmFolder::cmdCancelSearch_Click);
    // activated is emitted only for a choice the user makes. The setCurrentIndex calls in
    // openFolderInList and drvDrives_Click therefore never re-enter this slot.
    connect(m_ui.drvDrives, &QComboBox::activated, this, &frmFolder::drvDrives_Click);
    // Only a double-click opens a folder; a single click just highlights the line, and nextGroup
    // starts from that highlighted line.
    connect(m_ui.dirDirs, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { openFolderInList(folderOfItem(item)); });
    // Moving the current file runs the preview. showFilesOf blocks this signal while it refills
    // the list.
    connect(m_ui.filListBox, &QListWidget::currentItemChanged, this, &frmFolder::filListBox_Click);
    connect(m_ui.filListBox, &QListWidget::itemDoubleClicked, this, &frmFolder::cmdOK_Click);
    // Each edit goes straight into the run state, so Form_Load can restore the text when the
    // window is built again.
    connect(m_ui.txtInclude, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_flow.run().IncludeFilter = text; });
}

// The volumes must be filled first, because openFolderInList looks up the volume of the open
// folder among the combo's items. Setting the include text fires textChanged, which writes the
// same value back to the run state.
void frmFolder::Form_Load()
{
    CheckerRunState& run = m_flow.run();
    fillVolumes();
    openFolderInList(
        folderWindowStart(run.LastSearchFolder, QDir::currentPath(), run.ProgramFolderWritable, QDir::homePath()));
    m_ui.txtInclude->setText(run.IncludeFilter);
}

// Only a show the program asks for runs Form_Activate; one from the window system, such as a
// restore, does not. Each show therefore re-reads the mode and the answer key.
void frmFolder::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

// Single-file mode shows the file list, the name label and the Files caption. Group mode shows the
// include text, its caption, the subfolder box and the search Cancel button.
void frmFolder::Form_Activate()
{
    CheckerRunState& run = m_flow.run();
    m_ui.lblKey->setText(answerKeyLabel(run.key.path));
    const bool single = run.request.singleFileMode;
    setHelpContext(single ? SingleFolderHelp : GroupFolderHelp);
    m_ui.filListBox->setVisible(single);
    m_ui.filListBox->setEnabled(single);
    m_ui.lblName->setVisible(single);
    m_ui.lblFiles->setVisible(single);
    for (QWidget* w :
        std::initializer_list<QWidget*> { m_ui.txtInclude, m_ui.chkSubFolders, m_ui.Label2, m_ui.cmdCancelSearch })
        w->setVisible(!single);
    // The leading line break puts the single-mode prompt on the second of the two lines the label
    // has room for.
    m_ui.lblFolder->setText(single
            ? QStringLiteral("\nSelect a Folder:")
            : QStringLiteral("Doubleclick the folder in which you would like the search to begin:"));
    m_ui.dirDirs->setFocus();
}

// The combo's text and item data are both the place's path. openFolderInList and drvDrives_Click
// read back the data.
void frmFolder::fillVolumes()
{
    m_ui.drvDrives->clear();
    // The file system's root is always a place to start, also where no mount table can be read.
    QStringList roots { QDir::rootPath() };
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Files mounted on their own (as containers do) are no volumes to browse.
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    // The home folder, where a teacher's class folders are, comes first.
    const QString home = QFileInfo(QDir::homePath()).isDir() ? QDir::homePath() : QString();
    for (const QString& place : lookInPlaces(home, roots))
        m_ui.drvDrives->addItem(place, place);
}

// A null item gives an empty path, which openFolderInList ignores.
QString frmFolder::folderOfItem(const QListWidgetItem* item)
{
    return item ? item->data(FolderPathRole).toString() : QString();
}

// Rebuilds the list from folderListOf. m_openFolder becomes the path of the entry flagged open.
// The combo then moves to that folder's volume, and the file list shows its files.
void frmFolder::openFolderInList(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const std::vector<FolderListEntry> entries = folderListOf(folder);
    m_ui.dirDirs->clear();
    QListWidgetItem* open = nullptr;
    for (const FolderListEntry& entry : entries) {
        // The open folder and its parents show open, its subfolders closed.
        auto* item = new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirIcon : QStyle::SP_DirOpenIcon),
            QString(entry.depth * 2, u' ') + entry.label, m_ui.dirDirs);
        item->setData(FolderPathRole, entry.path);
        if (entry.open) {
            open = item;
            m_openFolder = entry.path;
        }
    }
    if (open)
        m_ui.dirDirs->setCurrentItem(open);
    // The volume list follows the open folder (the home folder for a folder in it).
    QStringList places;
    for (int i = 0; i < m_ui.drvDrives->count(); ++i)
        places << m_ui.drvDrives->itemData(i).toString();
    int volume = lookInPlaceOf(places, m_openFolder);
    if (volume < 0)
        volume = m_ui.drvDrives->findData(QStorageInfo(m_openFolder).rootPath());
    if (volume >= 0) {
        m_ui.drvDrives->setCurrentIndex(volume);
        m_volumeIndex = volume;
    }
    showFilesOf(m_openFolder);
}

// The signal blocker stops clear and addItems from running filListBox_Click. The name and the
// valid flag are reset here instead, so a file must be picked again.
void frmFolder::showFilesOf(const QString& folder)
{
    const QSignalBlocker block(m_ui.filListBox);
    m_ui.filListBox->clear();
    m_ui.filListBox->addItems(studentFilesIn(folder));
    m_ui.lblName->clear();
    m_validFileChosen = false;
}

// A bad volume shows a message and puts the combo back on m_volumeIndex. For example, picking an
// unready drive at index 3 while index 1 was open leaves index 1 shown.
void frmFolder::drvDrives_Click(int index)
{
    const QString root = m_ui.drvDrives->itemData(index).toString();
    const QStorageInfo volume(root);
    // Without a readable mount table a folder has no volume to ask; the folder itself must then do.
    const bool ready = volume.isValid() ? volume.isReady() : QFileInfo(root).isDir();
    if (!ready || !QDir(root).isReadable()) {
        showMessage(QString::fromUtf16(AppTitle),
            QStringLiteral(" Media error or drive not ready.  Ready Drive ") + m_ui.drvDrives->itemText(index)
                + QStringLiteral(" and try again.  Or, select a different drive."),
            MsgIcon::Critical);
        m_ui.drvDrives->setCurrentIndex(m_volumeIndex);
        return;
    }
    m_volumeIndex = index;
    openFolderInList(root);
}

// The preview's valid flag is what nextSingleFile requires before it accepts a file.
void frmFolder::filListBox_Click()
{
    QListWidgetItem* item = m_ui.filListBox->currentItem();
    if (!item) {
        m_ui.lblName->clear();
        m_validFileChosen = false;
        return;
    }
    const StudentPreview preview = previewStudentFile(studentFilePath(m_openFolder, item->text()));
    m_ui.lblName->setText(preview.label);
    m_validFileChosen = preview.valid;
}

// The guard stops a second run from starting inside the event processing of a running search.
void frmFolder::cmdOK_Click()
{
    if (m_searching)
        return;
    if (m_flow.run().request.singleFileMode)
        nextSingleFile();
    else
        nextGroup();
}

// A file counts only when it is both current and passed the preview. The request becomes that one
// file with detail wanted, and the found list from any earlier group search is cleared.
void frmFolder::nextSingleFile()
{
    CheckerRunState& run = m_flow.run();
    QListWidgetItem* item = m_ui.filListBox->currentItem();
    if (!item || !m_validFileChosen) {
        showMessage(QString::fromUtf16(AppTitle), QStringLiteral("You must choose a valid student file to score."),
            MsgIcon::Critical);
        m_ui.filListBox->setFocus();
        return;
    }
    run.found.clear();
    run.request.files = { CheckFile { studentFilePath(m_openFolder, item->text()), true } };
    run.request.singleFileMode = true;
    run.request.detailWanted = true;
    m_flow.singleFileChosen();
}

// Exit, Help and the search Cancel button stay enabled, so a running search can still be stopped
// or ended.
void frmFolder::setSearching(bool on)
{
    m_searching = on;
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_ui.cmdOK, m_ui.cmdCancel, m_ui.dirDirs, m_ui.drvDrives, m_ui.txtInclude, m_ui.chkSubFolders })
        w->setEnabled(!on);
}

// The flags are reset first, so a stop from an earlier search does not end this one. The search
// runs here, synchronously. Its callbacks pump events, which lets the Cancel and Exit clicks set
// the flags the search sees through &m_cancel.
void frmFolder::nextGroup()
{
    CheckerRunState& run = m_flow.run();
    m_cancel = false;
    m_exitAfterSearch = false;
    if (trimBlanks(m_ui.txtInclude->text()).isEmpty()) {
        showMessage(QString::fromUtf16(AppTitle), QStringLiteral("You must identify the files you wish included."),
            MsgIcon::Critical);
        m_ui.txtInclude->setFocus();
        return;
    }
    run.found.clear();
    // The folders being searched and the names being found show while the search runs.
    m_ui.filListBox->setEnabled(false);
    m_ui.filListBox->show();
    m_ui.lblName->show();
    m_ui.lblFiles->show();
    const bool subfolders = m_ui.chkSubFolders->isChecked();
    // A highlighted folder that was not opened is where the search begins.
    const QString highlighted = folderOfItem(m_ui.dirDirs->currentItem());
    if (!highlighted.isEmpty() && highlighted != m_openFolder)
        openFolderInList(highlighted);
    const QString root = m_openFolder;
    // The root is stored before the search, so a cancelled search reopens the window in the same
    // place.
    run.LastSearchFolder = root;
    setSearching(true);
    const StudentSearchResult result = searchStudentFiles(
        root, m_ui.txtInclude->text(), subfolders, &m_cancel,
        [this](const QString& folder) {
            // Each folder entered becomes the open folder, so the window ends the search showing
            // the last folder searched.
            openFolderInList(folder);
            emit searchEnteredFolder(folder);
            QCoreApplication::processEvents();
        },
        [this](const FoundStudentFile& file) {
            m_ui.lblName->setText(file.name);
            QCoreApplication::processEvents();
        });
    setSearching(false);
    // An Exit during the search waits until here, because the search's stack had to unwind first.
    if (m_exitAfterSearch) {
        endChecker();
        return;
    }
    if (result.cancelled) {
        // Shown again afresh: the remembered folder and include text.
        m_flow.showFolderWindow();
        return;
    }
    run.found = result.files;
    QCoreApplication::processEvents();
    m_ui.filListBox->hide();
    m_ui.lblName->hide();
    m_ui.lblFiles->hide();
    if (result.capped)
        showMessage(QString::fromUtf16(AppTitle), QString::fromUtf16(TooManyStudentFilesMessage), MsgIcon::Information);
    m_flow.groupSearched(result.unopenedFolders);
}

// Back does nothing while a search runs; it is also disabled then.
void frmFolder::cmdCancel_Click()
{
    if (m_searching)
        return;
    m_flow.folderBack();
}

// During a search this only asks the search to stop, and nextGroup then reshows the window.
// Outside a search it reshows the window directly.
void frmFolder::cmdCancelSearch_Click()
{
    if (m_searching) {
        m_cancel = true;
        return;
    }
    m_flow.showFolderWindow();
}

// A search still on the stack cannot be left at once, so Exit marks both flags and nextGroup ends
// the checker after the search returns.
void frmFolder::cmdExit_Click()
{
    if (m_searching) {
        m_exitAfterSearch = true;
        m_cancel = true;
        return;
    }
    endChecker();
}

void frmFolder::cmdHelp_Click()
{
    ShowHelpTopic(helpContext());
    m_ui.dirDirs->setFocus();
}

// Unless the window is being unloaded, a reject is handled as Exit and ends the program rather
// than only closing the dialog.
void frmFolder::reject()
{
    if (m_unloading)
        DialogWindow::reject();
    else
        cmdExit_Click();
}

// cdUp fails at a volume's root, so nothing happens there. For example, /home/a/class opens
// /home/a.
void frmFolder::openParentFolder()
{
    QDir folder(m_openFolder);
    if (m_searching || m_openFolder.isEmpty() || !folder.cdUp())
        return;
    openFolderInList(folder.path());
}

namespace
{
// Only the keypad modifier is ignored, so Shift+Return or Ctrl+Return is not treated as Return.
bool isReturn(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
bool isParentKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier)
        || (key->key() == Qt::Key_Up && key->modifiers() == Qt::AltModifier);
}
} // namespace

bool frmFolder::eventFilter(QObject* watched, QEvent* event)
{
    // The include text is selected whole as it gets the focus.
    if (watched == m_ui.txtInclude && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_ui.txtInclude, &QLineEdit::selectAll);
    // While a search runs, these keys pass on unhandled.
    if (event->type() == QEvent::KeyPress && !m_searching) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without a mouse: Return opens the highlighted folder (it does not
        // press Next here), Backspace goes up a folder.
        if (watched == m_ui.dirDirs && isReturn(key)) {
            openFolderInList(folderOfItem(m_ui.dirDirs->currentItem()));
            return true;
        }
        if (watched == m_ui.dirDirs && isParentKey(key)) {
            openParentFolder();
            return true;
        }
        // Return on a highlighted student file chooses it.
        if (watched == m_ui.filListBox && isReturn(key) && m_ui.filListBox->currentItem()) {
            cmdOK_Click();
            return true;
        }
        if (watched == m_ui.filListBox && isParentKey(key)) {
            openParentFolder();
            return true;
        }
    }
    return DialogWindow::eventFilter(watched, event);
}

// m_unloading makes reject and closeEvent act normally instead of becoming Exit. deleteLater frees
// the window once control is back in the event loop.
void frmFolder::unloadWindow()
{
    m_unloading = true;
    hide();
    deleteLater();
}

void frmFolder::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        DialogWindow::closeEvent(event);
        return;
    }
    // The close box ends the program (once a running search has stopped).
    event->ignore();
    cmdExit_Click();
}

// A key the focused child does not use reaches this handler, so F1 and Alt+Up work from any
// control.
void frmFolder::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help of the page or mode in front.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpTopic(helpContext());
        return;
    }
    // Alt+Up goes up a folder wherever the focus is.
    if (event->key() == Qt::Key_Up && event->modifiers() == Qt::AltModifier) {
        openParentFolder();
        return;
    }
    DialogWindow::keyPressEvent(event);
}

} // namespace corvana::dorvel
