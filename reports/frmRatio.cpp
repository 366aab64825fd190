// The ratio analysis options.
#include "reports/frmRatio.h"

#include "core/Names.h"
#include "data/Money.h"
#include "platform/NamedControl.h"
#include "platform/NumericEdit.h"
#include "shell/Shell.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

using namespace Qt::StringLiterals;

// The dialog is modal and only hides on OK or Cancel, so one instance keeps its two texts between
// showings; the report selection runs it with its delete-on-close attribute off for that reason.
frmRatio::frmRatio(Shell& shell, QWidget* parent)
    : DialogWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)
    , m_shell(shell)
{
    namespace ui = controls::frmRatio;
    setObjectName(windows::frmRatio);
    setWindowTitle(u"Ratio Analysis"_s);
    setHelpContext(HelpContext);
    setModal(true);

    m_ui.txtShares = named<NumericEdit>(this, ui::txtShares);
    m_ui.txtPrice = named<NumericEdit>(this, ui::txtPrice);
    // Both boxes get the width of sixteen average characters of the dialog's font.
    const int boxWidth = fontMetrics().averageCharWidth() * 16;
    // Digits and one point as they are typed: a sign, a comma or a letter beeps.
    for (NumericEdit* box : { m_ui.txtShares, m_ui.txtPrice }) {
        box->setMinimumWidth(boxWidth);
        // The lower bound is a default-constructed Money, applied to both boxes.
        box->setMinimum(Money());
    }
    m_ui.cmdOk = named<QPushButton>(this, ui::cmdOk, u"&OK"_s);
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, u"&Cancel"_s);
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, u"&Help"_s);
    m_ui.cmdOk->setDefault(true);
    setDefaultButton(m_ui.cmdOk);

    auto* sharesLabel = new QLabel(u" &Shares Stock Outstanding"_s, this);
    sharesLabel->setBuddy(m_ui.txtShares);
    auto* fields = new QFormLayout;
    fields->addRow(sharesLabel, m_ui.txtShares);
    fields->addRow(new QLabel(u" Price Per Share"_s, this), m_ui.txtPrice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    // A fixed size constraint makes the dialog take exactly its layout's size, so the user can't
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmRatio::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmRatio::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmRatio::cmdHelp_Click);
}

void frmRatio::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    // Focus moves to the shares box on every showing, not only the first, because the dialog is
    // hidden and shown again rather than rebuilt.
    m_ui.txtShares->setFocus();
}

void frmRatio::readReportOptions(ReportOptions& options) const
{
    // The texts are passed as typed; the checks in cmdOk_Click are what keep blanks and
    // non-positive numbers from reaching a build.
    options.frmRatio.txtShares = m_ui.txtShares->text();
    options.frmRatio.txtPrice = m_ui.txtPrice->text();
}

void frmRatio::cmdOk_Click()
{
    // Refused as the report would read it: a blank, or a number not above 0.
    for (NumericEdit* box : { m_ui.txtShares, m_ui.txtPrice }) {
        // The boxes are checked in order and the first refusal stops the loop, so with both blank
        // the focus lands on the shares box.
        if (!ratioBoxValue(box->text())) {
            beeper().beep();
            box->setFocus();
            return;
        }
    }
    // The report selection reads RatioCancelled right after the modal run and asks for the report
    // only when it is 0.
    m_shell.run().RatioCancelled = 0;
    finish(QDialog::Accepted);
}

void frmRatio::cmdCancel_Click()
{
    // Any value other than 0 makes the report selection skip the request.
    m_shell.run().RatioCancelled = -1;
    finish(QDialog::Rejected);
}

void frmRatio::finish(int result)
{
    setResult(result);
    // Hiding a dialog that is running modally ends its modal loop, so the caller's exec returns
    // here.
    hide();
}

void frmRatio::closeEvent(QCloseEvent* event)
{
    // The user's close box: Cancel, and the dialog stays loaded. Closing by
    // the program (Close All Windows) unloads it.
    if (event->spontaneous() && isVisible()) {
        cmdCancel_Click();
        event->ignore();
        return;
    }
    DialogWindow::closeEvent(event);
}

void frmRatio::reject()
{
    // Escape and other rejections also go through Cancel, so RatioCancelled is set and the dialog
    // is hidden rather than finished by QDialog.
    cmdCancel_Click();
}

void frmRatio::cmdHelp_Click()
{
    showHelp();
}

} // namespace corvana
