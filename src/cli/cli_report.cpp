#include "cli/cli_report.h"

#include "cli/cli_errors.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "reports/schedule.h"
#include "reports/screen_report.h"
#include "texts/display_text.h"

#include <ostream>
#include <sstream>

namespace ori9 {

namespace {

// The options are tried in the order yearly, monthly, daily. When several are given, only the
// first found is used; when none is given, it is a usage error.
void RunSchedule(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    // --today replaces the context's day. Here it reaches only the monthly schedule, the only one
    // given today.
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, cli::kProperToday);
    }
    std::vector<Period> periods;
    if (args.Has(cli::kYearly)) {
        // The value positions read here match the counts declared in ReportCommands: 2 for
        // --yearly, 3 for --monthly and 2 for --daily.
        const auto [start, end] =
            YearRangeOrRefuse(*args.Value(cli::kYearly, 0), *args.Value(cli::kYearly, 1),
                              messages::kEndYearBeforeStart);
        periods = YearlySchedule(birth, start, end, language);
    } else if (args.Has(cli::kMonthly)) {
        const int month = MonthOrRefuse(*args.Value(cli::kMonthly, 0), messages::kChooseBirthMonth);
        const auto [start, end] =
            YearRangeOrRefuse(*args.Value(cli::kMonthly, 1), *args.Value(cli::kMonthly, 2),
                              cli::kMonthlyEndYearBeforeStart);
        // --paper selects the printed report's count of months in place of the screen's.
        periods = MonthlySchedule(
            birth, month, start, end, today,
            args.Has("--paper") ? MonthlyVariant::Paper : MonthlyVariant::Screen, language);
    } else if (args.Has(cli::kDaily)) {
        const Date from = DateOrRefuse(*args.Value(cli::kDaily, 0), messages::kProperDailyStart);
        const Date to = DateOrRefuse(*args.Value(cli::kDaily, 1), messages::kProperDailyEnd);
        periods = DailySchedule(birth, from, to, language);
    } else {
        throw UsageError{"schedule needs --yearly, --monthly or --daily"};
    }
    // Each period becomes one object: its start as a formatted date, its number and its key.
    json.Key("periods").BeginArray();
    for (const Period& period : periods) {
        json.BeginObject()
            .Field("start", FormatDate(period.start))
            .Field("number", period.number)
            .Field("key", period.key)
            .EndObject();
    }
    json.EndArray();
}

// The personal report as the report window shows it, one list line per output line.
ScreenReport ReportFromArgs(const CliArgs& args, const CliContext& context) {
    const Language language = LanguageOption(args);
    const NameArgument given = NameOption(args);
    const NameReading name = ReadName(given.spelling);
    // A name that cannot be read is refused before any date or period option is looked at.
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    // The period options are checked before --dob is read, so their refusals come first.
    CheckPeriodOptions(args);
    const std::string birthText = Required(args, cli::kDob);
    const Date birth = DateOrRefuse(birthText, messages::kProperBirthDate);
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, cli::kProperToday);
    }
    ReportRequest request;
    // Any other name shows nothing, as a Show item the window does not know.
    request.item = ReportItemFromName(Required(args, "--select")).value_or(ReportItem::None);
    // The name's total becomes the lucky number, and the day of the month alone gives the birth
    // number.
    request.luckyNumber = name.total;
    request.birthNumber = BirthNumber(birth.day);
    request.nameOk = given.spelling;
    request.birthDateText = birthText;
    request.language = language;
    // Period options left out default around today: the years run from today's year to the next
    // one, so a year Y gives Y and Y+1.
    request.startYearText = args.Value(cli::kYears, 0).value_or(std::to_string(today.year));
    request.endYearText = args.Value(cli::kYears, 1).value_or(std::to_string(today.year + 1));
    request.yearly = args.Has(cli::kYearly);
    request.monthly = args.Has(cli::kMonthly);
    // This single read of --monthly takes its first value, the start month, or else today's month.
    request.startMonthText = args.Value(cli::kMonthly).value_or(std::to_string(today.month));
    request.daily = args.Has(cli::kDaily);
    request.dailyFromText = args.Value(cli::kDaily, 0).value_or(FormatDate(today));
    // The daily range defaults to today through 365 days later.
    request.dailyToText = args.Value(cli::kDaily, 1).value_or(FormatDate(AddDays(today, 365)));
    request.today = today;
    // The reading data comes from the context, so edits attached to it by WithStoredEdits can
    // reach the report.
    return BuildScreenReport(request, ReadingData(context));
}

// The report as one JSON object: the window's caption and lines (Hindi in Unicode), and
// where a daily schedule that was cut short ends.
void RunReport(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const ScreenReport report = ReportFromArgs(args, context);
    WriteSpellingUsed(json, NameOption(args));
    // When the report does not open, only the spelling used and opens=false are written.
    json.Field("opens", report.opens);
    if (!report.opens) {
        return;
    }
    json.Field("caption", report.caption);
    json.Key("lines").BeginArray();
    for (const std::string& line : report.lines) {
        json.String(DisplayText(line, report.language));
    }
    json.EndArray();
    // An opened report always carries daily_cut_at: the date where a daily schedule was cut short,
    // or null.
    report.dailyCutAt ? json.Field("daily_cut_at", FormatDate(*report.dailyCutAt))
                      : json.NullField("daily_cut_at");
}

// --text: the lines alone, as the window shows them.
void RunReportText(const CliArgs& args, const CliContext& context, std::ostream& out) {
    const ScreenReport report = ReportFromArgs(args, context);
    if (!report.opens) {
        return;
    }
    for (const std::string& line : report.lines) {
        out << DisplayText(line, report.language) << "\n";
    }
}

// --text: the lines alone, as the window shows them; otherwise one JSON object.
void RunReportCommand(const CliArgs& args, const CliContext& context, CommandOutput& output) {
    if (args.Has("--text")) {
        output.plainText = true;
        std::ostringstream text; // nothing is printed when the report is refused
        RunReportText(args, context, text);
        output.out << text.str();
        return;
    }
    // Without --text, the report fields go straight into the output's JSON writer.
    RunReport(args, context, output.json);
}

} // namespace

// The report as the report window shows it, and the periods of a date of birth.
std::vector<CliCommand> ReportCommands() {
    // schedule writes through the Json wrapper. report takes the whole CommandOutput so it can
    // choose text or JSON, and is wrapped by WithStoredEdits for its store option.
    return {
        {"schedule",
         "the yearly, monthly or daily periods of a date of birth",
         {kDobOption,
          {cli::kYearly, 2, "SY EY", "the years from SY to before EY"},
          {cli::kMonthly, 3, "SM SY EY", "the months from SM of SY"},
          {"--paper", kFlag, "", "the months as the printed report counts them"},
          {cli::kDaily, 2, "FROM TO", "every day from FROM to TO"},
          kTodayOption,
          kLangOption},
         "",
         0,
         Json(RunSchedule)},
        {"report", "the personal report as the report window shows it",
         With({kNameOption,
               kDobOption,
               {"--text", kFlag, "", "the lines alone, not JSON"},
               kEditsStoreOption},
              PeriodOptions()),
         "", 0, WithStoredEdits(RunReportCommand)},
    };
}

} // namespace ori9
