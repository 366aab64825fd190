// Names of the windows and controls of business documents and inventory costing (documents/).
#pragma once

#include <QLatin1String>

namespace corvana
{

// The Other Activities window (windows::frmOTrans, named in PayrollNames.h):
// its tab strip, the floating deductions frame and the controls of its six
// pages. Indexed controls are named <name>_<index>.
namespace controls::frmOTrans
{
// Each constant is inline constexpr, so every file including the header shares one definition. The
// value is the control's name exactly as written, case included.
inline constexpr QLatin1String tabReconcile { "tabReconcile" };
inline constexpr QLatin1String frameded { "frameded" };
inline constexpr QLatin1String lblVol { "lblVol" };
// Only the stem is stored; the three boxes are found as chkVol_0, chkVol_1 and chkVol_2 by
// appending the index.
inline constexpr QLatin1String chkVol { "chkVol" }; // chkVol_0 to chkVol_2
inline constexpr QLatin1String cmdVolOk { "cmdVolOk" };
// Page 0, bank reconciliation.
inline constexpr QLatin1String lblBank { "lblBank" }; // lblBank_0 to lblBank_11
// Sixteen amount boxes share this stem, txtAmount_0 to txtAmount_15.
inline constexpr QLatin1String txtAmount { "txtAmount" }; // txtAmount_0 to txtAmount_15
inline constexpr QLatin1String lblJournal { "lblJournal" };
inline constexpr QLatin1String lstPayments { "lstPayments" };
// Page 0's buttons carry no page prefix, unlike the Pay, PO, PI, Invo and Bud names on the later
// pages. The same strings in controls::frmSelect live in another namespace and do not clash.
inline constexpr QLatin1String cmdSelect { "cmdSelect" };
inline constexpr QLatin1String lstOutstanding { "lstOutstanding" };
inline constexpr QLatin1String cmdRemove { "cmdRemove" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdClear { "cmdClear" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
// Page 1, payroll.
inline constexpr QLatin1String grdPayTrans { "grdPayTrans" };
// Page 1's buttons all start with cmdPay, except cmdTaxes and cmdDoDeduct.
inline constexpr QLatin1String cmdPayOk { "cmdPayOk" };
inline constexpr QLatin1String cmdPayDelete { "cmdPayDelete" };
inline constexpr QLatin1String cmdPayHelp { "cmdPayHelp" };
inline constexpr QLatin1String cmdPayClose { "cmdPayClose" };
inline constexpr QLatin1String cmdTaxes { "cmdTaxes" };
inline constexpr QLatin1String cmdDoDeduct { "cmdDoDeduct" };
inline constexpr QLatin1String cmdPayCal { "cmdPayCal" };
inline constexpr QLatin1String lblGross { "lblGross" };
// Page 2, purchase orders.
inline constexpr QLatin1String framePO { "framePO" };
// The page 2 controls start or end with PO, except the vendor box and cmdcoa.
inline constexpr QLatin1String txtPONum { "txtPONum" };
inline constexpr QLatin1String cmdPOList { "cmdPOList" };
inline constexpr QLatin1String grdDatePO { "grdDatePO" };
inline constexpr QLatin1String cmdCalPO { "cmdCalPO" };
inline constexpr QLatin1String cmbVendor { "cmbVendor" };
inline constexpr QLatin1String txtPOTerms { "txtPOTerms" };
inline constexpr QLatin1String grdPO { "grdPO" };
inline constexpr QLatin1String cmdPOOk { "cmdPOOk" };
inline constexpr QLatin1String cmdPODelete { "cmdPODelete" };
inline constexpr QLatin1String cmdPOHelp { "cmdPOHelp" };
inline constexpr QLatin1String cmdPOClose { "cmdPOClose" };
inline constexpr QLatin1String cmdPOCancel { "cmdPOCancel" };
// Written in lower case, unlike cmdPIcoa on page 3 and cmdCoaInv on page 4; each must be used
// exactly as spelt.
inline constexpr QLatin1String cmdcoa { "cmdcoa" };
// Page 3, purchase invoices (vouchers).
inline constexpr QLatin1String Frame1 { "Frame1" };
inline constexpr QLatin1String lblPi { "lblPi" };
inline constexpr QLatin1String txtPIPI { "txtPIPI" };
inline constexpr QLatin1String cmdPIPIlst { "cmdPIPIlst" };
inline constexpr QLatin1String grdDatePI { "grdDatePI" };
inline constexpr QLatin1String cmdCalPI { "cmdCalPI" };
// The vendor box here carries the page suffix, where page 2's cmbVendor does not.
inline constexpr QLatin1String cmbVendorPI { "cmbVendorPI" };
inline constexpr QLatin1String lblPOPI { "lblPOPI" };
inline constexpr QLatin1String cmbPOPI { "cmbPOPI" };
inline constexpr QLatin1String txtPITerms { "txtPITerms" };
inline constexpr QLatin1String grdPI { "grdPI" };
inline constexpr QLatin1String cmdPIOk { "cmdPIOk" };
inline constexpr QLatin1String cmdPIDelete { "cmdPIDelete" };
inline constexpr QLatin1String cmdPIHelp { "cmdPIHelp" };
inline constexpr QLatin1String cmdPIClose { "cmdPIClose" };
// Lower-case c here, against cmdPOCancel and cmdInvoCancel.
inline constexpr QLatin1String cmdPIcancel { "cmdPIcancel" };
inline constexpr QLatin1String cmdPIcoa { "cmdPIcoa" };
inline constexpr QLatin1String lblFrt { "lblFrt" };
inline constexpr QLatin1String txtFrt { "txtFrt" };
// Page 4, sales invoices.
inline constexpr QLatin1String frminv { "frminv" };
inline constexpr QLatin1String txtInvNo { "txtInvNo" };
inline constexpr QLatin1String cmdInvLst { "cmdInvLst" };
// Page 4's date grid and calendar button have no suffix, where pages 2 and 3 use grdDatePO,
// cmdCalPO, grdDatePI and cmdCalPI.
inline constexpr QLatin1String grdDate { "grdDate" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String txtTaxPer { "txtTaxPer" };
inline constexpr QLatin1String cmbCustomer { "cmbCustomer" };
inline constexpr QLatin1String txtTerms { "txtTerms" };
inline constexpr QLatin1String lblHead { "lblHead" };
inline constexpr QLatin1String grdInvoice { "grdInvoice" };
// The page 4 buttons use the stem Invo, while the list button is cmdInvLst and the number box
// txtInvNo.
inline constexpr QLatin1String cmdInvoOk { "cmdInvoOk" };
inline constexpr QLatin1String cmdInvoDelete { "cmdInvoDelete" };
inline constexpr QLatin1String cmdInvoHelp { "cmdInvoHelp" };
inline constexpr QLatin1String cmdInvoClose { "cmdInvoClose" };
inline constexpr QLatin1String cmdInvoCancel { "cmdInvoCancel" };
inline constexpr QLatin1String cmdCoaInv { "cmdCoaInv" };
// Page 5, budgets.
inline constexpr QLatin1String grdBudget { "grdBudget" };
inline constexpr QLatin1String txtFirst { "txtFirst" };
// Page 5 has only OK, Close and Help buttons, with no delete or cancel name.
inline constexpr QLatin1String cmdBudOk { "cmdBudOk" };
inline constexpr QLatin1String cmdBudClose { "cmdBudClose" };
inline constexpr QLatin1String cmdBudHelp { "cmdBudHelp" };
} // namespace controls::frmOTrans

} // namespace corvana
