// A window whose controls hold options of the report being built (the
// journal report selection, the report selection's ranges, the schedule,
// document and ratio options). The report window asks every loaded window
// that implements this before it builds, and tells them after the build.
#pragma once

#include "reports/ReportContext.h"

namespace corvana
{

class ReportOptionSource
{
public:
    virtual ~ReportOptionSource() = default;
    // Writes this window's part of the options, as its controls stand.
    virtual void readReportOptions(ReportOptions& options) const = 0;
    // After a build: the options as the builder left them (a journal report
    // that found entries asks its dialog to drop its reference and account).
    virtual void reportBuilt(const ReportOptions& options) { Q_UNUSED(options); }
};

} // namespace corvana
