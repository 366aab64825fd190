// The account classification page of the Customize Accounting System window.
#include "setup/SetupClassifyPage.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "journal/CoaList.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvana
{

namespace
{

namespace setupui = controls::frmSysSetup;

// Boxes take six characters; each is sized to the width of nine zeros.
constexpr int ClassBoxLength = 6;

// When not grey, the label gets the application palette's text colour back rather than keeping the
// last one set.
void setGrey(QLabel* label, bool grey)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, grey ? SetupGreyText : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

} // namespace

SetupClassifyPage::SetupClassifyPage(SetupHost& host, QWidget* parent)
    : SetupWindowPage(host, PageClassify, parent)
{
    QWidget* page = this;
    // Eleven labels, one per From–To pair, in the grid's row order.
    static const char16_t* const labels[]
        = { u" Assets", u" Liabilities", u" Capital", u" Revenue", u" Cost", u" Expenses", u" Other Revenue",
              u" Other Expenses", u" Corporate Income Tax", u" Long-Term Assets", u" Long-Term Liabilities" };
    auto* grid = new QGridLayout;
    const auto heads = [&](int row, const QString& title) {
        grid->addWidget(new QLabel(QStringLiteral("From"), page), row, 0, Qt::AlignCenter);
        grid->addWidget(new QLabel(QStringLiteral("To"), page), row, 1, Qt::AlignCenter);
        grid->addWidget(new QLabel(title, page), row, 2);
    };
    heads(0, QStringLiteral("Account Classification"));
    const int boxWidth = fontMetrics().horizontalAdvance(QString(ClassBoxLength + 3, u'0'));
    int row = 1;
    // Pairs 0 to 8 fill rows 1 to 9. Before pair 9 a half-line gap and a second heading take rows
    // 10 and 11, so the last two pairs land on rows 12 and 13.
    for (int pair = 0; pair < 11; ++pair) {
        if (pair == 9) {
            grid->setRowMinimumHeight(row++, fontMetrics().height() / 2);
            heads(row++, QStringLiteral("Extended Classification"));
        }
        for (int side = 0; side < 2; ++side) {
            // Boxes are numbered 2 × pair + side: even indices are From boxes and odd ones To, so
            // pair 3's To box is 7.
            const int index = 2 * pair + side;
            auto* box = setupNamedAt<QLineEdit>(page, setupui::txtFrom, index);
            box->setMaxLength(ClassBoxLength);
            box->setFixedWidth(boxWidth);
            m_ui.txtFrom[static_cast<size_t>(index)] = box;
            grid->addWidget(box, row, side);
            // textEdited fires only on typing, not on setText, so filling the page does not mark
            // it changed.
            connect(box, &QLineEdit::textEdited, this, [this] { state().ClassifyChanged = -1; });
        }
        auto* label = setupNamedAt<QLabel>(page, setupui::lblTitle, pair, QString::fromUtf16(labels[pair]));
        m_ui.lblTitle[static_cast<size_t>(pair)] = label;
        grid->addWidget(label, row++, 2);
    }
    grid->setColumnStretch(3, 1);
    m_ui.cmdclsOK = setupButton(page, setupui::cmdclsOK, QStringLiteral("&OK"));
    m_ui.cmdClsClose = setupButton(page, setupui::cmdClsClose, QStringLiteral("&Close"));
    m_ui.cmdClsHelp = setupButton(page, setupui::cmdClsHelp, QStringLiteral("&Help"));
    m_ui.cmdList = setupButton(page, setupui::cmdList, QStringLiteral("Chart of Accou&nts"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdList, m_ui.cmdclsOK, m_ui.cmdClsClose, m_ui.cmdClsHelp }));
    connect(m_ui.cmdclsOK, &QPushButton::clicked, this, &SetupClassifyPage::cmdclsOK_Click);
    connect(m_ui.cmdClsClose, &QPushButton::clicked, this, &SetupClassifyPage::cmdClsClose_Click);
    connect(m_ui.cmdClsHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageClassify)); });
    connect(m_ui.cmdList, &QPushButton::clicked, this, &SetupClassifyPage::cmdList_Click);
}

void SetupClassifyPage::entering()
{
    // Each entry refills the boxes from the stored set-up, replacing whatever was typed before.
    fillClassification();
}

void SetupClassifyPage::shown()
{
    // The list button works only when the chart holds at least one account.
    m_ui.cmdList->setEnabled(shell().company().AccountCount() >= 1);
    focusIfPossible(m_ui.txtFrom[0]);
    host().useDefaultButton(m_ui.cmdclsOK);
    host().useCancelButton(m_ui.cmdClsClose);
}

int SetupClassifyPage::rangeBox(const QObject* watched) const
{
    return boxIndex(m_ui.txtFrom, watched);
}

void SetupClassifyPage::fillClassification()
{
    const WaitCursor wait;
    host().useDefaultButton(m_ui.cmdclsOK);
    host().useCancelButton(m_ui.cmdClsClose);
    // When fillClassificationPage answers true, the page is marked changed at once, as if the user
    // had typed.
    const bool emptied = fillClassificationPage(shell().company(), m_classify);
    for (int i = 0; i < ClassBoxCount; ++i) {
        QLineEdit* box = m_ui.txtFrom[static_cast<size_t>(i)];
        box->setText(m_classify.boxes[static_cast<size_t>(i)]);
        box->setEnabled(m_classify.available[static_cast<size_t>(i)]);
    }
    m_ui.lblTitle[2]->setText(m_classify.equityLabel);
    setGrey(m_ui.lblTitle[4], m_classify.costLabelGrey);
    setGrey(m_ui.lblTitle[8], m_classify.taxLabelGrey);
    state().ClassifyChanged = emptied ? -1 : 0;
}

ClassificationPage SetupClassifyPage::readClassification() const
{
    // Starting from the copy keeps every field the boxes do not hold; only texts and enabled
    // states come from the widgets.
    ClassificationPage page = m_classify;
    for (int i = 0; i < ClassBoxCount; ++i) {
        const QLineEdit* box = m_ui.txtFrom[static_cast<size_t>(i)];
        page.boxes[static_cast<size_t>(i)] = box->text();
        page.available[static_cast<size_t>(i)] = box->isEnabled();
    }
    return page;
}

// A failed check shows its message, focuses the named box when there is one, and stores nothing. A
// pass stores the page, clears the mark and moves on to the required accounts page.
bool SetupClassifyPage::cmdclsOK_Click()
{
    const ClassificationPage page = readClassification();
    const PageCheck check = checkClassificationPage(page);
    if (!check.ok) {
        shell().message(check.message, MsgIcon::Warning);
        if (check.focusBox >= 0)
            focusIfPossible(m_ui.txtFrom[static_cast<size_t>(check.focusBox)]);
        return false;
    }
    storeClassificationPage(shell().company(), shell().run(), page);
    state().ClassifyChanged = 0;
    host().switchPage(PageRequired);
    host().selectPage(PageRequired);
    shell().updateMenus();
    return true;
}

bool SetupClassifyPage::closing()
{
    return host().closeQuestion(PageClassify);
}

void SetupClassifyPage::cmdClsClose_Click()
{
    host().closeWindow();
}

void SetupClassifyPage::cmdList_Click()
{
    const int picked = PickAccount(shell());
    // The last range box used is clamped into 0 to ClassBoxCount − 1, so with none recorded (−1)
    // the first From box takes the pick.
    const int box = std::clamp(host().lastRangeBox(), 0, ClassBoxCount - 1);
    QLineEdit* edit = m_ui.txtFrom[static_cast<size_t>(box)];
    focusIfPossible(edit);
    // The pick is used as a 0-based index while Accounts is indexed from 1, hence picked + 1. An
    // answer outside the chart changes nothing but the focus.
    if (picked < 0 || picked >= shell().company().AccountCount())
        return;
    const QString number = trimBlanks(shell().company().Accounts[picked + 1].Number.view());
    // Comparing with the trimmed number marks the page changed only when the text really differs.
    if (edit->text() != number) {
        edit->setText(number);
        state().ClassifyChanged = -1;
    }
}

} // namespace corvana
