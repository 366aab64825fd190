// Window and control names: every name the program gives a window or a
// control is a constant here, so that a name written wrong does not compile.
// Window names are in namespace corvana::windows (windows::frmTrans), the
// names of a window's controls in corvana::controls::<window>
// (controls::frmPost::cmdPost, controls::MainForm::itmSave). The names are
// those the program's documents give, spelling included.
//
// One header per subsystem folder, each edited only by that folder's work:
// a new window or control goes into its folder's header, never here.
#pragma once

#include "core/names/CheckerNames.h" // checker/
#include "core/names/DocumentsNames.h" // documents/
#include "core/names/DrillsNames.h" // tools/ (drills)
#include "core/names/ExplorerNames.h" // explorer/
#include "core/names/GraphsNames.h" // graphs/
#include "core/names/JournalNames.h" // journal/
#include "core/names/ListsNames.h" // reports/lists/
#include "core/names/MaintenanceNames.h" // maintenance/
#include "core/names/PayrollNames.h" // payroll/
#include "core/names/PeriodEndNames.h" // shell/periodend/
#include "core/names/PlanningToolsNames.h" // tools/ (planning tools)
#include "core/names/ReportsNames.h" // reports/
#include "core/names/SetupNames.h" // setup/
#include "core/names/ShellNames.h" // shell/
#include "core/names/StatementsNames.h" // reports/statements/
