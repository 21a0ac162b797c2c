// Every screen that a menu item or a main-screen button opens, in one table.
#include "shell/ui/screen_openers.h"

#include "charts/ui/bad_numbers_chart.h"
#include "charts/ui/letter_value_chart.h"
#include "charts/ui/relationship_chart.h"
#include "core/current_person.h"
#include "reports/ui/report_window.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "shell/ui/record_screen_openers.h"
#include "ui/fonts.h"

namespace ori9 {

ReportRequest ReportRequestFor(const CurrentPerson& person, const QString& shw, const QString& shw1,
                               const Date& today) {
    ReportRequest request;
    request.shw = shw.toStdString();
    request.shw1 = shw1.toStdString();
    request.luckyNumber = person.luckyNumber;
    request.birthNumber = person.birthNumber;
    request.nameOk = person.nameOk;
    request.birthDateText = FormatDate(person.dateOfBirth);
    request.language = person.language;
    request.yearly = person.yearly;
    request.monthly = person.monthly;
    request.daily = person.daily;
    request.startYearText = person.startYearText;
    request.endYearText = person.endYearText;
    request.startMonthText = person.startMonthText;
    request.dailyFromText = person.dailyFromText;
    request.dailyToText = person.dailyToText;
    request.today = today;
    return request;
}

namespace {

void OpenReportWindow(MainWindow& host) {
    const Services& services = host.SharedServices();
    const CurrentPerson person = host.Screen().Current();
    const ScreenReport report = BuildScreenReport(
        ReportRequestFor(person, host.shw, host.Screen().shw1, services.clock.Today()),
        services.data);
    if (!report.opens) {
        return;
    }
    const QString whose =
        QStringLiteral("%1, %2").arg(Shown(person.nameOk, Language::English),
                                     QString::fromStdString(FormatDate(person.dateOfBirth)));
    ReportWindow window(report, whose, services.messages, &host);
    QObject::connect(&window, &ReportWindow::mainMenuRequested, &host,
                     [&host] { host.ShowMainScreen(); });
    window.exec();
    host.activateWindow(); // back to the main window, as after any modal screen
}

ScreenOpener ShowItem(const char* item, const char* selector) {
    return {{QString::fromLatin1(item)},
            {},
            [selector = QString::fromLatin1(selector)](MainWindow& host) {
                host.ShowReport(selector);
            }};
}

void OpenLetterChart(MainWindow& host) {
    LetterValueChart chart(&host);
    QObject::connect(&chart, &LetterValueChart::checkNameRequested, &host,
                     [&host] { host.ShowMainScreen(); });
    chart.exec();
}

void OpenRelationshipChart(MainWindow& host) {
    RelationshipChart chart(&host);
    chart.exec();
}

void OpenBadNumbersChart(MainWindow& host) {
    MainScreen& screen = host.Screen();
    BadNumbersChart chart(
        host.SharedServices().data, [&screen] { return screen.Current().language; }, &host);
    chart.exec();
}

void OpenAbout(MainWindow& host) {
    // The main window steps aside while the box is shown; the box is not modal. The header
    // line names the practice; until it has one, the program's name stands there.
    const std::string header = host.SharedServices().stores.letterhead().Read().header;
    auto* about = new AboutBox(header.empty() ? QStringLiteral("ORI-9 Numerology")
                                              : Shown(header, Language::English),
                               &host);
    about->setAttribute(Qt::WA_DeleteOnClose);
    host.setEnabled(false);
    about->show();
    host.setEnabled(true);
}

} // namespace

const std::vector<ScreenOpener>& ScreenOpeners() {
    static const std::vector<ScreenOpener> openers = {
        {{}, QStringLiteral("previewButton"), OpenReportWindow},
        ShowItem("SShowmnu11", "Lucky"),
        ShowItem("SShowmnu12", "Alpha"),
        ShowItem("SShowmnu13", "All"),
        ShowItem("SShowmnu21", "Gen1"),
        ShowItem("SShowmnu22", "Gen2"),
        ShowItem("SShowmnu23", "Gen3"),
        ShowItem("SShowmnu24", "Sun"),
        ShowItem("SShowmnu25", "Rep"),
        ShowItem("SShowmnu26", "Ypred"),
        ShowItem("SShowmnu27", "Mpred"),
        ShowItem("SShowmnu28", "Dpred"),
        ShowItem("SShowmnu29", "All1"),
        {{QStringLiteral("Chartsmnu1")}, {}, OpenLetterChart},
        {{QStringLiteral("Chartsmnu2")}, {}, OpenRelationshipChart},
        {{QStringLiteral("Chartsmnu3")}, {}, OpenBadNumbersChart},
        {{QStringLiteral("Helpmnu2")}, {}, OpenAbout},
        {{}, QStringLiteral("saveButton"), OpenSaveRecord},
        {{QStringLiteral("Filemnu2")}, {}, OpenOpenMenu},
        {{QStringLiteral("Querrymnu1")}, {}, OpenQueryByName},
        {{QStringLiteral("Headermnu1")}, {}, OpenHeaderEditor},
        {{QStringLiteral("Headermnu2")}, {}, OpenFooterEditor},
        {{}, QStringLiteral("babyButton"), OpenBabyNameFinder},
    };
    return openers;
}

} // namespace ori9
