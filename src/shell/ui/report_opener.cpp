/*
 * Copies what the main window and its main screen hold into a ReportRequest, and installs the
 * opener that turns such a request into a modal report window. The opener reads the request again
 * each time it runs, so the report follows whatever the screen holds at that moment. When the
 * built report does not open, nothing is shown.
 */
#include "shell/ui/report_opener.h"

#include "reports/ui/report_window.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace ori9 {

// Year and month choices and the daily range are passed as typed (TypedBytes) and not parsed here;
// the three check boxes become the yearly, monthly and daily flags.
ReportRequest ReportRequestFrom(MainWindow& window, const Date& today) {
    MainScreen& screen = window.mainScreen();
    ReportRequest request;
    request.shw = window.shw.toStdString();
    request.shw1 = screen.shw1.toStdString();
    request.luckyNumber = screen.LKY_NO;
    request.birthNumber = screen.b_no;
    request.nameOk = screen.name_ok;
    request.birthDateText = FormatDate(screen.dob);
    request.language = LanguageFromText(screen.Combo1->currentText().toStdString());
    request.yearly = screen.Check1->isChecked();
    request.monthly = screen.Check2->isChecked();
    request.daily = screen.Check3->isChecked();
    request.startYearText = TypedBytes(screen.Combo2->currentText());
    request.endYearText = TypedBytes(screen.Combo3->currentText());
    request.startMonthText = TypedBytes(screen.Combo4->currentText());
    request.dailyFromText = TypedBytes(screen.Text6->text());
    request.dailyToText = TypedBytes(screen.Text7->text());
    request.today = today;
    return request;
}

void InstallReportWindow(MainWindow& window, const Services& services) {
    // The lambda holds its own copy of `services`, so it can still be called after
    // InstallReportWindow returns.
    window.SetReportOpener([services](MainWindow& host) {
        const ScreenReport report =
            BuildScreenReport(ReportRequestFrom(host, services.clock.Today()), services.data);
        if (!report.opens) {
            return;
        }
        ReportWindow dialog(report, services.messages, &host);
        QObject::connect(&dialog, &ReportWindow::mainMenuRequested, &host,
                         [&host] { host.ShowMainScreen(); });
        dialog.exec();
        host.activateWindow(); // back to the main window, as after any modal screen
    });
}

} // namespace ori9
