// Every screen that a menu item or a main-screen button opens, in one table.
#include "shell/ui/screen_openers.h"

#include "charts/ui/bad_numbers_chart.h"
#include "charts/ui/letter_value_chart.h"
#include "charts/ui/relationship_chart.h"
#include "core/current_person.h"
#include "core/io_error.h"
#include "core/message_texts.h"
#include "daily/ui/daily_general_window.h"
#include "daily/ui/daily_share_window.h"
#include "matching/ui/match_making_window.h"
#include "numbers/ui/lo_shu_window.h"
#include "numbers/ui/number_matching_window.h"
#include "reports/printed_report.h"
#include "reports/ui/name_correction_window.h"
#include "reports/ui/print_options_window.h"
#include "reports/ui/report_window.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "shell/ui/record_screen_openers.h"
#include "texts/hindi_name.h"
#include "tools/ui/lucky_days_window.h"
#include "tools/ui/number_screening_window.h"
#include "tools/ui/readings_editor_window.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/share_dialog.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace ori9 {

namespace {

// What every reading of the person is built from, on the screen or on paper.
ReadingInputs ReadingInputsFor(const CurrentPerson& person, const Date& today) {
    // The same fields feed both the on-screen request (ReportRequestFor) and the printed person
    // (PrintPersonOf), so a reading on paper and one on the screen start from identical inputs.
    ReadingInputs inputs;
    inputs.luckyNumber = person.luckyNumber;
    inputs.birthNumber = person.birthNumber;
    inputs.nameOk = person.nameOk;
    inputs.birthDateText = FormatDate(person.dateOfBirth);
    inputs.language = person.language;
    inputs.startYearText = person.startYearText;
    inputs.endYearText = person.endYearText;
    inputs.startMonthText = person.startMonthText;
    inputs.dailyFromText = person.dailyFromText;
    inputs.dailyToText = person.dailyToText;
    // `today` comes from the caller's clock, so every part of one reading uses the same date.
    inputs.today = today;
    return inputs;
}

} // namespace

// Builds the request that BuildScreenReport takes: the shared reading inputs, plus the item to
// show and the person's yearly, monthly and daily flags.
ReportRequest ReportRequestFor(const CurrentPerson& person, ReportItem item, const Date& today) {
    ReportRequest request;
    // The cast assigns only the ReadingInputs base part of the request; item and the three flags
    // are set after it.
    static_cast<ReadingInputs&>(request) = ReadingInputsFor(person, today);
    request.item = item;
    request.yearly = person.yearly;
    request.monthly = person.monthly;
    request.daily = person.daily;
    return request;
}

namespace {

// ---- Printing ---------------------------------------------------------------------

PrintPerson PrintPersonOf(MainWindow& host) {
    // Takes a copy of the current person, and adds the main screen's choices (letter table,
    // verdict against destiny), which the on-screen request does not carry.
    const CurrentPerson person = host.Screen().Current();
    PrintPerson printed;
    static_cast<ReadingInputs&>(printed) =
        ReadingInputsFor(person, host.SharedServices().clock.Today());
    printed.nameField = person.nameOk;
    printed.nameHindi = HindiNameBytes(person.nameDevanagari);
    printed.birthDateField = FormatDate(person.dateOfBirth);
    printed.verdictText = person.verdictWord;
    printed.yearly = person.yearly;
    printed.monthly = person.monthly;
    printed.daily = person.daily;
    const MainScreenChoices choices = host.Screen().Choices();
    printed.letterTable = choices.letterTable;
    printed.verdictAgainstDestiny = choices.verdictAgainstDestiny;
    return printed;
}

// The print options keep their ticks for the whole session: one window per main window.
PrintOptionsWindow& OptionsWindow(MainWindow& host) {
    // Looked up among the main window's children by the object name "PrintOptions". The first call
    // creates it with the main window as parent, so it lives as long as the main window; later
    // calls reuse it, with its ticks, only when it is found by that name.
    auto* window = host.findChild<PrintOptionsWindow*>(QStringLiteral("PrintOptions"));
    if (!window) {
        window = new PrintOptionsWindow(host.SharedServices().messages, &host);
    }
    return *window;
}

// The person is read when the routine is made, so later edits on the main screen do not change
// this printout. `data` and `letterhead` are held by reference and must outlive the routine.
Printouts::Routine ReportRoutine(MainWindow& host, PrintJob job) {
    const DataFolder& data = host.SharedServices().data;
    const LetterheadSource& letterhead = host.SharedServices().clients.letterhead();
    return [job = std::move(job), person = PrintPersonOf(host), &data, &letterhead](
               PrintDevice& device) { PrintReport(job, person, data, letterhead, device); };
}

// The printed report's file: "SURESH GUPTA - Predictions.pdf".
QString ReportFileName(MainWindow& host) {
    // The name is always shown in English for the file name, whatever language the person's
    // reading uses.
    return PrintoutFileName(Shown(host.Screen().Current().nameOk, Language::English),
                            QStringLiteral("Predictions"));
}

void RunPrintout(MainWindow& host, PrintOptionsWindow::Action action,
                 const Printouts::Routine& routine) {
    // Only the PDF export catches IoError, turning it into a message. Print and PDF pass the file
    // name; Preview takes none.
    Printouts& printouts = host.SharedServices().printouts;
    const QString fileName = ReportFileName(host);
    switch (action) {
    case PrintOptionsWindow::Action::Print:
        printouts.Print(&host, routine, fileName);
        break;
    case PrintOptionsWindow::Action::Preview:
        printouts.Preview(&host, routine);
        break;
    case PrintOptionsWindow::Action::Pdf:
        try {
            printouts.ExportPdf(&host, routine, fileName);
        } catch (const IoError& error) {
            host.SharedServices().messages.Inform(QString::fromStdString(error.what()));
        }
        break;
    case PrintOptionsWindow::Action::Share: {
        const CurrentPerson& person = host.Screen().Current();
        // The share dialog is allocated on the heap, opened without blocking and deleted when it
        // closes, so RunPrintout returns while sharing is still under way. The dialog gets the
        // routine, the file name, the person's language and the English name.
        auto* dialog = new ShareDialog(
            host.SharedServices(),
            {routine, fileName, person.language, Shown(person.nameOk, Language::English)},
            ShareFolder(), &host);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        break;
    }
    case PrintOptionsWindow::Action::None:
        break;
    }
}

// A Print-menu item: its readings (all of them for "&All") plus what is ticked.
ScreenOpener PrintItems(const char* menuItem, std::vector<ReportItem> named) {
    // Each call makes an entry with one menu item and no button. The lambda owns the item list.
    // For example, "Printmnu2" prints job {{Lucky}, current ticks} straight to the printer, with
    // no options dialog shown.
    return {{QString::fromLatin1(menuItem)}, {}, [named = std::move(named)](MainWindow& host) {
                if (!host.Screen().ConfirmPersonForReport()) {
                    return;
                }
                // The options are read from the kept options window without showing it, so ticks
                // set earlier through Print options also apply to a single menu item.
                const PrintJob job{named, OptionsWindow(host).options()};
                RunPrintout(host, PrintOptionsWindow::Action::Print, ReportRoutine(host, job));
            }};
}

ScreenOpener PrintMenuItem(const char* menuItem, ReportItem item) {
    return PrintItems(menuItem, {item});
}

// Shows the options window (Choose) and runs whichever action was chosen. No items are named, so
// only the ticked readings go into the job.
void OpenPrintOptions(MainWindow& host) {
    if (!host.Screen().ConfirmPersonForReport()) {
        return;
    }
    const PrintOptionsWindow::Choice choice = OptionsWindow(host).Choose();
    RunPrintout(host, choice.action, ReportRoutine(host, PrintJob{{}, choice.options}));
}

// File > Print Preview: the ticked readings, or the whole report when none is ticked.
void PreviewPrintedReport(MainWindow& host) {
    if (!host.Screen().ConfirmPersonForReport()) {
        return;
    }
    PrintJob job{{}, OptionsWindow(host).options()};
    const auto& ticks = job.options.ticked;
    // When no tick is true, every print item is named; for example, ticks {false, false} preview
    // the whole report, while {false, true} leave `named` empty and preview only the ticked
    // reading.
    if (std::find(ticks.begin(), ticks.end(), true) == ticks.end()) {
        job.named.assign(AllPrintItems().begin(), AllPrintItems().end());
    }
    RunPrintout(host, PrintOptionsWindow::Action::Preview, ReportRoutine(host, job));
}

// ---- Screens ----------------------------------------------------------------------

// The whole report while Preview's window is open (a Show item chosen earlier must not cut
// it short), otherwise the Show menu's last item.
ReportItem ItemToShow(MainWindow& host) {
    const ReportItem preview = host.Screen().Mode();
    return preview == ReportItem::All2 ? preview : host.ShownItem();
}

// The report is built first, and no window opens when it does not open. The caption is "name, date
// of birth", for example "SURESH GUPTA, 01-02-1980" in the date format FormatDate gives.
void OpenReportWindow(MainWindow& host) {
    const Services& services = host.SharedServices();
    const CurrentPerson person = host.Screen().Current();
    const ScreenReport report = BuildScreenReport(
        ReportRequestFor(person, ItemToShow(host), services.clock.Today()), services.data);
    if (!report.opens) {
        return;
    }
    const QString whose =
        QStringLiteral("%1, %2").arg(Shown(person.nameOk, Language::English),
                                     QString::fromStdString(FormatDate(person.dateOfBirth)));
    ReportWindow window(report, whose, services.messages, &host);
    // The request is built again from the same person and item. The print action keeps this copy,
    // so it prints what the window shows.
    const ReportRequest request =
        ReportRequestFor(person, ItemToShow(host), services.clock.Today());
    // The print action holds `window` by reference. It stays valid because `window` is a local
    // that lives until exec returns and this function ends.
    window.SetPrint([&host, &window, request] {
        // Printing from this window uses PrintJobForScreenReport for the shown item, not the print
        // options' ticks.
        const PrintJob job = PrintJobForScreenReport(request);
        const PrintPerson printed = PrintPersonOf(host);
        const DataFolder& data = host.SharedServices().data;
        // Print is given the report window as its parent widget, so the printer dialog sits over
        // the modal report window and not over the main window.
        host.SharedServices().printouts.Print(
            &window,
            [&](PrintDevice& device) {
                PrintReport(job, printed, data, host.SharedServices().clients.letterhead(), device);
            },
            ReportFileName(host));
    });
    QObject::connect(&window, &ReportWindow::mainMenuRequested, &host,
                     [&host] { host.ShowMainScreen(); });
    window.exec();
    host.activateWindow(); // back to the main window, as after any modal screen
}

// Opens nothing by itself: the entry passes the chosen item to the main window's ShowReport, which
// decides how it is shown.
ScreenOpener ShowItem(const char* menuItem, ReportItem item) {
    return {
        {QString::fromLatin1(menuItem)}, {}, [item](MainWindow& host) { host.ShowReport(item); }};
}

void OpenLetterChart(MainWindow& host) {
    LetterValueChart chart(&host);
    // The chart is modal (exec). Its request to check a name only brings the main screen forward;
    // the chart itself stays open until it is closed.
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
    const std::string header = host.SharedServices().clients.letterhead().Read().header;
    auto* about = new AboutBox(header.empty() ? QStringLiteral("ORI-9 Numerology")
                                              : QString::fromStdString(header),
                               &host);
    about->setAttribute(Qt::WA_DeleteOnClose);
    host.setEnabled(false);
    about->show();
    host.setEnabled(true);
}

// The daily screens are ordinary child windows of the main window, one of each kind: a
// second request brings the open one to the front.
template <class Window> void OpenDailyWindow(MainWindow& host, const char* objectName) {
    QMdiArea* area = &host.ChildWindowArea();
    for (QMdiSubWindow* frame : area->subWindowList()) {
        // An open frame is recognised by its widget's object name, so each Window type must carry
        // the name passed here for a second request to reuse it.
        if (frame->widget() && frame->widget()->objectName() == QLatin1String(objectName)) {
            area->setActiveSubWindow(frame);
            return;
        }
    }
    MainScreen& screen = host.Screen();
    // The new window gets a copy of the current person taken now, while its language is read from
    // the screen each time it is asked for.
    auto* window = new Window(
        host.SharedServices(), screen.Current(), [&screen] { return screen.Current().language; },
        host.SharedServices().clients.letterhead());
    QMdiSubWindow* frame = area->addSubWindow(window);
    // The frame is deleted with its widget on close, so the search above only ever finds windows
    // that are still open.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    // The whole frame stays inside the area, so no button of the screen is out of sight.
    const QRect room = area->viewport()->rect();
    // For example, with a 800×600 viewport and a 400×300 frame at (500, 400): the size fits, but
    // right 899 > 799 moves the frame left to x = 400, and bottom 699 > 599 moves it up to y =
    // 300. A frame larger than the area is shrunk first.
    QRect placed(frame->pos(), frame->size().boundedTo(room.size()));
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    frame->setGeometry(placed);
    area->setActiveSubWindow(frame);
}

void OpenDailyGeneral(MainWindow& host) {
    OpenDailyWindow<DailyGeneralWindow>(host, "dailyGeneralWindow");
}

void OpenDailyShare(MainWindow& host) {
    OpenDailyWindow<DailyShareWindow>(host, "dailyShareWindow");
}

// ---- Match making and number matching ----------------------------------------------

// A screen that stays open beside the main window and goes when it is closed.
void ShowBeside(QWidget* screen) {
    // Unlike the daily windows, nothing is looked up here: each request opens a new window. It is
    // deleted when closed, and activateWindow gives it the focus.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    screen->activateWindow();
}

void OpenMatchMaking(MainWindow& host) {
    MainScreen& screen = host.Screen();
    // The match-making window reads the language through screen.language() whenever it needs it,
    // so it follows later changes on the main screen.
    ShowBeside(new MatchMakingWindow(
        host.SharedServices(), [&screen] { return screen.language(); },
        host.SharedServices().clients.letterhead(), &host));
}

void OpenNumberMatching(MainWindow& host) {
    const MainScreen& screen = host.Screen();
    const CurrentPerson person = screen.Current();
    // Only an accepted person's date of birth is passed; otherwise the window gets an empty date
    // and opens without one.
    const QString birthDate =
        person.accepted ? QString::fromStdString(FormatDate(person.dateOfBirth)) : QString();
    ShowBeside(new NumberMatchingWindow(host.SharedServices(), person.language, birthDate, &host));
}

// The spellings of the person's name that correct its numbers; a double-click puts one on
// the main screen and checks it there.
void OpenNameCorrection(MainWindow& host) {
    MainScreen& screen = host.Screen();
    const CurrentPerson person = screen.Current();
    // A name typed in Devanagari stays so; the corrected spelling becomes its chosen one.
    const QString devanagari = QString::fromStdString(person.nameDevanagari);
    ShowBeside(new NameCorrectionWindow(
        host.SharedServices(), person,
        [&host, &screen, devanagari](const QString& name, const QString& birthDate) {
            host.ShowMainScreen();
            // With no Devanagari name, the corrected spelling is shown as the name. Otherwise the
            // Devanagari name stays, and the spelling becomes its chosen Roman form.
            devanagari.isEmpty() ? screen.ShowPerson(name, birthDate)
                                 : screen.ShowPerson(devanagari, birthDate, name);
        },
        &host));
}

// ---- Tools --------------------------------------------------------------------------

// The calendar is the checked person's: without one there is no date of birth to read.
void OpenLuckyDays(MainWindow& host) {
    if (!host.Screen().Current().accepted) {
        host.SharedServices().messages.Inform(Latin(messages::kToolsNeedPerson));
        return;
    }
    // Once a person is accepted, the window is reused like the daily ones, found by the object
    // name "luckyDaysWindow".
    OpenDailyWindow<LuckyDaysWindow>(host, "luckyDaysWindow");
}

void OpenNumberScreening(MainWindow& host) {
    MainScreen& screen = host.Screen();
    const CurrentPerson person = screen.Current();
    const QString birthDate =
        person.accepted ? QString::fromStdString(FormatDate(person.dateOfBirth)) : QString();
    ShowBeside(new NumberScreeningWindow(
        host.SharedServices(), [&screen] { return screen.Current().language; }, birthDate,
        host.SharedServices().clients.letterhead(), &host));
}

// The grid is the checked person's: without one there is no date of birth to count.
void OpenLoShu(MainWindow& host) {
    const CurrentPerson person = host.Screen().Current();
    if (!person.accepted) {
        host.SharedServices().messages.Inform(Latin(messages::kToolsNeedPerson));
        return;
    }
    // The grid window gets the main screen's letter table as it is when the window opens.
    ShowBeside(new LoShuWindow(host.SharedServices(), person, host.Screen().Table(),
                               host.SharedServices().clients.letterhead(), &host));
}

// The practitioner's own readings live in the client store; without it there is nowhere to
// keep them.
void OpenReadings(MainWindow& host) {
    const Services& services = host.SharedServices();
    // Unavailable returns the reason the store cannot be used. The message shown is kNoClientStore
    // followed by that reason.
    if (const auto why = services.clients.Unavailable()) {
        services.messages.Inform(Latin(messages::kNoClientStore) + *why);
        return;
    }
    ShowBeside(new ReadingsEditorWindow(services, &host));
}

} // namespace

const std::vector<ScreenOpener>& ScreenOpeners() {
    // Built once, on the first call. Each entry pairs menu item names and a button name with an
    // opener; either may be empty, and one entry may name both (Printmnu13 and printButton both
    // open the print options). The same ReportItem can appear under Show and under Print, for a
    // screen and for paper.
    static const std::vector<ScreenOpener> openers = {
        {{}, QStringLiteral("previewButton"), OpenReportWindow},
        ShowItem("SShowmnu11", ReportItem::Lucky),
        ShowItem("SShowmnu12", ReportItem::Alpha),
        ShowItem("SShowmnu13", ReportItem::All),
        ShowItem("SShowmnu21", ReportItem::Gen1),
        ShowItem("SShowmnu22", ReportItem::Gen2),
        ShowItem("SShowmnu23", ReportItem::Gen3),
        ShowItem("SShowmnu24", ReportItem::Sun),
        ShowItem("SShowmnu25", ReportItem::Rep),
        ShowItem("SShowmnu26", ReportItem::Ypred),
        ShowItem("SShowmnu27", ReportItem::Mpred),
        ShowItem("SShowmnu28", ReportItem::Dpred),
        ShowItem("SShowmnu29", ReportItem::All1),
        {{QStringLiteral("Chartsmnu1")}, {}, OpenLetterChart},
        {{QStringLiteral("Chartsmnu2")}, {}, OpenRelationshipChart},
        {{QStringLiteral("Chartsmnu3")}, {}, OpenBadNumbersChart},
        {{QStringLiteral("Helpmnu2")}, {}, OpenAbout},
        PrintMenuItem("Printmnu1", ReportItem::Title),
        PrintMenuItem("Printmnu2", ReportItem::Lucky),
        PrintMenuItem("Printmnu3", ReportItem::Alpha),
        PrintMenuItem("Printmnu4", ReportItem::Gen1),
        PrintMenuItem("Printmnu5", ReportItem::Gen2),
        PrintMenuItem("Printmnu6", ReportItem::Gen3),
        PrintMenuItem("Printmnu7", ReportItem::Sun),
        PrintMenuItem("Printmnu8", ReportItem::Rep),
        PrintMenuItem("Printmnu9", ReportItem::Ypred),
        PrintMenuItem("Printmnu10", ReportItem::Mpred),
        PrintMenuItem("Printmnu11", ReportItem::Dpred),
        PrintItems("Printmnu12", {AllPrintItems().begin(), AllPrintItems().end()}),
        {{QStringLiteral("Printmnu13")}, QStringLiteral("printButton"), OpenPrintOptions},
        {{QStringLiteral("Filemnu4")}, {}, PreviewPrintedReport},
        {{}, QStringLiteral("saveButton"), OpenSaveRecord},
        {{QStringLiteral("Filemnu2")}, {}, OpenOpenMenu},
        {{QStringLiteral("batchPrintItem")}, {}, OpenBatchPrint},
        {{QStringLiteral("Querrymnu1")}, {}, OpenQueryByName},
        {{QStringLiteral("Headermnu1")}, {}, OpenHeaderEditor},
        {{QStringLiteral("Headermnu2")}, {}, OpenFooterEditor},
        {{}, QStringLiteral("babyButton"), OpenBabyNameFinder},
        {{QStringLiteral("Dailymnu1")}, QStringLiteral("dailyGeneralButton"), OpenDailyGeneral},
        {{QStringLiteral("Dailymnu2")}, QStringLiteral("dailyShareButton"), OpenDailyShare},
        {{QStringLiteral("Matchmnu1")}, QStringLiteral("matchButton"), OpenMatchMaking},
        {{}, QStringLiteral("numberButton"), OpenNumberMatching},
        {{QStringLiteral("Querrymnu2")}, {}, OpenBirthdayLetters},
        {{QStringLiteral("todayItem")}, {}, OpenToday},
        {{QStringLiteral("Toolsmnu1")}, {}, OpenNameCorrection},
        {{QStringLiteral("Toolsmnu2")}, {}, OpenLuckyDays},
        {{QStringLiteral("Toolsmnu3")}, {}, OpenNumberScreening},
        {{QStringLiteral("Toolsmnu4")}, {}, OpenReadings},
        {{QStringLiteral("Toolsmnu5")}, {}, OpenLoShu},
    };
    return openers;
}

} // namespace ori9
