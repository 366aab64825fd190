// Where the check form hands the user back when it closes: the window that
// filled it (the Journal Entries window for a journal check, the Other
// Activities window for a payroll check) implements this, and the form finds
// it by its name through the shell. The form never touches that window's
// controls.
#pragma once

namespace corvana
{

enum class CheckFormExit {
    Printed, // Print: the check was printed (or the print dialog cancelled)
    Closed, // Close, Enter or Escape
};

class CheckReturnTarget
{
public:
    virtual ~CheckReturnTarget() = default;
    // Called after the form has closed. A journal check returns the journal
    // grid's cursor to row CheckReturnRow + 1 (column 3 after Print, column 1
    // after Close, in edit mode with the focus); a payroll check is handed
    // back only after Print (column 3, then column 1 of the row after the last
    // payroll transaction, the focus staying where it is).
    virtual void returnFromCheck(CheckFormExit exit) = 0;
};

} // namespace corvana
