#pragma once

#include "reports/screen_report.h"
#include "services/services.h"

namespace ori9 {

class MDIForm1;

// What the report window reads from the main window and the main screen when it opens.
ReportRequest ReportRequestFrom(MDIForm1& window, const Date& today);

// Lets the Show menu and the Preview button open the report window.
void InstallReportWindow(MDIForm1& window, const Services& services);

} // namespace ori9
