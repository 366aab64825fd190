// What a page of the Other Activities window knows of the window: the host
// interface it is made with, the values the pages share, and the page's own
// steps. A page's folder includes this header only (never the window's), and
// its install hands the window a factory through setOtherActivitiesPage.
#pragma once

#include "platform/WindowPage.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

namespace corvana
{

class Shell;

// What one page leaves for another. A page writes them as its work ends and
// reads its own when it is entered; no page touches another's controls.
struct OtherActivitiesShared {
    // The document pages' accounts, kept while the window is loaded.
    QString SalesTaxAccount;
    QString CostOfSalesAccount;
    // The bank page's Report button: off once a document is recorded, on
    // again when an invoice is listed.
    bool BankReportEnabled = true;
    // A purchase page's work ended: the sales page's reorder notice goes.
    bool ReorderWarningCleared = false;
};

// The window as its pages see it.
class OtherActivitiesHost
{
public:
    virtual ~OtherActivitiesHost() = default;

    // The page on the front (BankPageIndex ... BudgetPageIndex).
    virtual int currentPage() const = 0;
    // The page's help topic, for F1 and the tab strip.
    virtual void setPageHelp(int page) = 0;
    // The buttons Enter and Escape press while the page is current.
    virtual void setDefaultButton(QAbstractButton* button) = 0;
    virtual void setCancelButton(QAbstractButton* button) = 0;
    // Closes the window as its Close button does (the pages' questions asked).
    virtual bool unload() = 0;
    // Right before a page asks about its own work as the window closes: the
    // window back from minimised and the page shown (the program's turn,
    // with none of the pages' steps: nothing refilled, dropped or asked).
    // The page then puts the cursor where its question points.
    virtual void showForQuestion(int page) = 0;
    virtual OtherActivitiesShared& shared() = 0;
    // The window itself, as the parent of a frame a page lays over the tabs.
    virtual QWidget* widget() = 0;
};

// One page of the window. Besides the steps every page has (WindowPage), the
// window lays out and fills the page when it loads and tells every page of a
// page change.
class OtherActivitiesPage : public WindowPage
{
public:
    using WindowPage::WindowPage;
    // The page's grid laid out and filled from the company while the window loads.
    virtual void load() { }
    // Some page (this one or another) has just become current, before its own step.
    virtual void pageChanged() { }
    // The payroll check form was printed.
    virtual void checkPrinted() { }
    // The student chooses another tab while this page is current: the page
    // may ask about what is being keyed on it. False keeps the page, and
    // nothing else is asked.
    virtual bool mayLeave() { return true; }
    // The student chooses this page's tab, after the current page let it
    // go: a window the page closes when it shows may ask first. False keeps
    // the current page.
    virtual bool mayEnter() { return true; }
    // The change this page's mayLeave() was asked about was refused (its
    // own question or the coming page's answered so): the page stays
    // current, and the keys go back where they were.
    virtual void kept() { }
};

using OtherActivitiesPageFactory = std::function<OtherActivitiesPage*(OtherActivitiesHost& window, Shell& shell)>;

// Registers the page of a folder (BankPageIndex ... BudgetPageIndex);
// windows of that shell loaded afterwards use it. A page nobody registered
// leaves its tab empty.
void setOtherActivitiesPage(Shell& shell, int page, OtherActivitiesPageFactory factory);

} // namespace corvana
