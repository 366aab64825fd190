// The document form: a recorded sales invoice, purchase order or purchase
// invoice (a voucher in the voucher systems) as the business form the
// customer or vendor receives. The recording fills it (DocumentPreview) and
// shows it without waiting; it stays open beside the other windows and is
// filled again in place for the next document. Print prints the window's
// image and leaves it open; every way of closing it hands the focus back to
// the number box of the document's tab in the Other Activities window.
#pragma once

#include "graphs/PrintedDocumentText.h"
#include "platform/ChildWindow.h"

#include <array>

class QFrame;
class QPushButton;

namespace corvana
{

class AccessKeyLabel;
class Shell;

class frmInvPrt : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QFrame* frmInvoice = nullptr;
        AccessKeyLabel* lblCompanyName = nullptr;
        AccessKeyLabel* lblSoldTo = nullptr;
        AccessKeyLabel* lblCustomer = nullptr;
        AccessKeyLabel* lbltext = nullptr;
        AccessKeyLabel* lblInvNo = nullptr;
        AccessKeyLabel* Label2 = nullptr;
        AccessKeyLabel* lblTerms = nullptr;
        AccessKeyLabel* Label3 = nullptr;
        AccessKeyLabel* lblDate = nullptr;
        std::array<AccessKeyLabel*, 4> Label5 {};
        std::array<AccessKeyLabel*, DocumentFormRows> lblQty {};
        std::array<AccessKeyLabel*, DocumentFormRows> lblDesc {};
        std::array<AccessKeyLabel*, DocumentFormRows> lblPrice {};
        std::array<AccessKeyLabel*, DocumentFormRows> lblExtend {};
        AccessKeyLabel* Label6 = nullptr;
        AccessKeyLabel* Label7 = nullptr;
        AccessKeyLabel* Label8 = nullptr;
        std::array<AccessKeyLabel*, 3> lblTotal {};
        QFrame* Line7 = nullptr;
        QFrame* Line9 = nullptr;
        QFrame* Line10 = nullptr;
        std::array<AccessKeyLabel*, 3> lblHead {};
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdClose = nullptr; // default and cancel button
    };

    explicit frmInvPrt(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    // The kind of the document last shown.
    DocumentKind kind() const { return m_kind; }

    // The filler's side: every text of the document, its kind's caption,
    // party label, totals layout and help topic. Fills an open form in place.
    void fill(const DocumentFormTexts& texts);

public slots:
    void cmdPrint_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Each time the form's own frame becomes the active one.
    void Form_Activate();
    void setPrintLook(bool printing);

    Shell& m_shell;
    Controls m_ui;
    DocumentKind m_kind = DocSalesInvoice;
    int m_frameTop = 0;
};

} // namespace corvana
