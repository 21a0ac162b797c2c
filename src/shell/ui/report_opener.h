#pragma once

#include "reports/screen_report.h"
#include "services/services.h"

namespace ori9 {

class MainWindow;

// What the report window reads from the main window and the main screen when it opens.
ReportRequest ReportRequestFrom(MainWindow& window, const Date& today);

// Lets the Show menu and the Preview button open the report window.
void InstallReportWindow(MainWindow& window, const Services& services);

} // namespace ori9
