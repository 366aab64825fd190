// The folder window: in single-file mode the user browses the volumes and
// folders, clicks a student's file to see the student's name and chooses it;
// in group mode the user opens the folder where the search begins, types the
// characters the wanted files' paths contain and runs the search, which shows
// the folders and names as they are found and can be cancelled.
#pragma once

#include "platform/ChildWindow.h"

#include <atomic>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace corvana::dorvel
{

class WizardFlow;

class frmFolder : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QComboBox* drvDrives = nullptr;
        QLabel* lblFolder = nullptr;
        QListWidget* dirDirs = nullptr;
        QCheckBox* chkSubFolders = nullptr;
        QLabel* Label2 = nullptr;
        QLineEdit* txtInclude = nullptr;
        QLabel* lblKey = nullptr;
        QLabel* lblFiles = nullptr;
        QListWidget* filListBox = nullptr;
        QLabel* lblName = nullptr;
        QPushButton* cmdCancel = nullptr; // "< &Back"
        QPushButton* cmdOK = nullptr; // "&Next >"
        QPushButton* cmdExit = nullptr;
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdCancelSearch = nullptr; // "&Cancel", group mode
    };

    explicit frmFolder(WizardFlow& flow, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    void Form_Load();
    void Form_Activate();

    // The folder the folder list has open.
    QString openFolder() const { return m_openFolder; }
    // Opens a folder in the folder list (the file list shows it).
    void openFolderInList(const QString& folder);
    // The path of a folder-list line.
    static QString folderOfItem(const QListWidgetItem* item);
    bool searching() const { return m_searching; }
    bool validFileChosen() const { return m_validFileChosen; }

    // Unloads the window without ending the program.
    void unloadWindow();

signals:
    // The group search entered a folder (after the window has shown it).
    void searchEnteredFolder(const QString& folder);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdCancelSearch_Click();
    void drvDrives_Click(int index);
    void filListBox_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillVolumes();
    // The folder list opens the parent of its open folder (nothing at a volume's root).
    void openParentFolder();
    void nextSingleFile();
    void nextGroup();
    void setSearching(bool on);
    void showFilesOf(const QString& folder);

    WizardFlow& m_flow;
    Controls m_ui;
    QString m_openFolder;
    int m_volumeIndex = -1;
    bool m_validFileChosen = false;
    bool m_searching = false;
    bool m_unloading = false;
    bool m_exitAfterSearch = false;
    std::atomic<bool> m_cancel { false };
};

} // namespace corvana::dorvel
