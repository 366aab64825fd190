// The period-end menu commands: closing, adjusting and payroll entries,
// employer's payroll taxes, the year-end purges and the Posting Summary they fill.
#pragma once

namespace corvana {

class MainForm;

// Connects the main window's period-end menu actions to their commands.
void installPeriodEndCommands(MainForm& mainForm);

} // namespace corvana
