// The report table lives in data/, where the report grid (platform/) and the
// checker reach it; the reports include it from here.
#pragma once

#include "data/ReportTable.h"
