/*
 * Implements the match, print-match and letters commands. Match computes signs, numbers and scores
 * from two birth dates and writes them as JSON. Print-match and letters build a routine that draws
 * onto a PrintDevice. That routine runs either on a RecordingDevice, whose layout goes into the
 * JSON (--layout), or through context.writePdf (--pdf FILE). NeedOneOutput runs first and requires
 * exactly one of the two outputs. Letters also picks its clients by birth month or by one
 * registration number, and for a single client it records the letter among the documents handed to
 * that client.
 */
#include "cli/cli_match.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/cli_texts.h"
#include "cli/print_command.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "matching/match.h"
#include "matching/match_texts.h"
#include "matching/printed_match.h"
#include "print/recording_device.h"
#include "records/client_record.h"
#include "records/greeting_letter.h"
#include "store/client_store.h"
#include "texts/data_folder.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace ori9 {

namespace {

// An empty string also counts as blank, because find_first_not_of finds nothing. Only spaces are
// skipped: "   " gives npos and is blank, but a name holding a tab is not.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

void NeedOneOutput(const CliArgs& args, const char* command) {
    // Equal results mean both options were given or neither was; either case is a usage error with
    // exit code 1.
    if (args.Has("--pdf") == args.Has("--layout")) {
        throw UsageError{std::string(command) + " needs one of --pdf FILE and --layout"};
    }
}

void WritePdfOrRefuse(const CliArgs& args, const CliContext& context,
                      const std::function<void(PrintDevice&)>& routine, JsonWriter& json) {
    // When this build has no PDF writer, writePdf is empty and every --pdf is refused here, before
    // the file name is read.
    if (!context.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    // The value is read without a check because callers reach here only after NeedOneOutput has
    // passed and the --layout branch has returned, so --pdf was given.
    const std::string file = *args.Value("--pdf");
    context.writePdf(file, routine);
    json.Field("pdf", file);
}

} // namespace

void RunPrintMatch(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err) {
    NeedOneOutput(args, "print-match");
    const Language language = LanguageOption(args);
    MatchCouple couple;
    // Each name goes through PlainText first, and only then is it tested for blankness. The male
    // name and date are read before the female ones, so the first bad value reported follows that
    // order.
    couple.maleName = PlainText(Required(args, "--male-name"), "name");
    if (IsBlank(couple.maleName)) {
        throw Refusal{messages::kTypeMaleName};
    }
    couple.maleBirth = DateOrRefuse(Required(args, "--male"), messages::kProperMaleDate);
    couple.femaleName = PlainText(Required(args, "--female-name"), "name");
    if (IsBlank(couple.femaleName)) {
        throw Refusal{messages::kTypeFemaleName};
    }
    couple.femaleBirth = DateOrRefuse(Required(args, "--female"), messages::kProperFemaleDate);

    // The match depends on the two dates and the language only. The names appear only in the
    // printed report.
    const MatchResult result = Match(couple.maleBirth, couple.femaleBirth, language);
    const DataFolder data = ReadingData(context);
    // The key of the match result selects the section of the match file that is read from the data
    // folder for the report's text.
    const std::vector<std::string> text = data.ReadSection(kMatchFile, result.key).lines;
    // The letterhead is fetched before the routine is built, so reading it, and any refusal that
    // causes, happens before any output begins.
    const FixedLetterhead letterhead(PrintingLetterhead(args, context, err));
    // The lambda captures by reference. It is called only within this function, while couple, text
    // and letterhead are still alive.
    const auto routine = [&](PrintDevice& device) {
        PrintMatchReport(couple, result, language, text, letterhead.Read(), device);
    };
    // Key and total are written before the output branch, so they appear in both layout and PDF
    // mode.
    json.Field("key", result.key).Field("total", result.total);
    if (args.Has("--layout")) {
        RecordingDevice device;
        routine(device);
        WriteLayout(json, device);
        return;
    }
    WritePdfOrRefuse(args, context, routine, json);
}

void RunLetters(const CliArgs& args, const CliContext& context, JsonWriter& json,
                std::ostream& err) {
    NeedOneOutput(args, "letters");
    if (args.Has("--month") == args.Has("--ref")) {
        throw UsageError{"letters needs one of --month M and --ref R"};
    }
    const Language language = LanguageOption(args);
    // The context's date is the default. --today overrides it and is refused if it is not a proper
    // date. This date becomes each letter's date.
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, cli::kProperToday);
    }
    std::optional<int> month;
    if (const auto text = args.Value("--month")) {
        month = MonthOrRefuse(*text, messages::kChooseBirthMonth);
    }
    // The store is opened only after every option has been checked, so a bad option never opens a
    // register.
    const auto store = OpenStoreToPrint(args, context, err);

    std::vector<StoredClient> clients;
    if (month) {
        clients = store->Find(ClientFilter::BirthMonth(*month));
    } else {
        // A number that matches no client leaves clients empty, and the refusal below handles that
        // case.
        const auto refNo = ReadRegistrationNumber(*args.Value("--ref"));
        if (!refNo) {
            throw Refusal{"Please give the registration number as digits only"};
        }
        // The scan visits all clients and stops at the first matching number, so the --ref path
        // yields at most one letter.
        for (const StoredClient& client : store->Find(ClientFilter::All())) {
            if (client.record.refNo == *refNo) {
                clients.push_back(client);
                break;
            }
        }
    }
    // This one refusal covers both a month with no births and an unknown registration number.
    if (clients.empty()) {
        throw Refusal{messages::kNoRecordToPrintAll};
    }
    std::vector<GreetingLetter> letters;
    for (const StoredClient& client : clients) {
        letters.push_back(GreetingLetterFor(client.record, today));
    }
    const Letterhead head = store->Read();

    // Each letter gets its own RecordingDevice, so each array entry holds the layout of one letter
    // next to its ref_no and letter_date.
    if (args.Has("--layout")) {
        json.Key("letters").BeginArray();
        for (const GreetingLetter& letter : letters) {
            RecordingDevice device;
            PrintGreetingLetters({letter}, head, language, today, device);
            json.BeginObject()
                .Field("ref_no", letter.refNo)
                .Field("letter_date", FormatDate(letter.letterDate));
            WriteLayout(json, device);
            json.EndObject();
        }
        json.EndArray();
        return;
    }
    // In PDF mode all the letters are drawn by one call into a single document.
    WritePdfOrRefuse(
        args, context,
        [&](PrintDevice& device) { PrintGreetingLetters(letters, head, language, today, device); },
        json);
    json.Field("letters", static_cast<long long>(letters.size()));
    // Only a single-client letter written as a PDF is recorded. The --layout branch has already
    // returned, and if WritePdfOrRefuse throws, this step is never reached.
    if (!month) {
        // The letter of one client is noted among the documents handed to that client.
        HandedDocument document;
        document.clientId = clients.front().id;
        document.what = "Birthday letter";
        document.date = today;
        document.language = language;
        document.pdf = true;
        store->Consultations().RecordHandedDocument(document);
    }
}

namespace {

// Match uses neither a store nor the data folder, so the context is ignored.
void RunMatch(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date male = DateOrRefuse(Required(args, "--male"), messages::kProperMaleDate);
    const Date female = DateOrRefuse(Required(args, "--female"), messages::kProperFemaleDate);
    const MatchResult result = Match(male, female, language);
    json.Field("male_sign", result.maleSign)
        .Field("female_sign", result.femaleSign)
        .Field("male_number", result.maleNumber)
        .Field("female_number", result.femaleNumber)
        .Field("sign_score", result.signScore)
        .Field("number_score", result.numberScore)
        .Field("total", result.total)
        .Field("key", result.key);
}

} // namespace

// Match making of a couple, and the letters to clients.
std::vector<CliCommand> MatchCommands() {
    // The three commands are wrapped differently. Only print-match gets WithStoredEdits, match is
    // wrapped only in Json, and the two printing commands are wrapped in RefusingUnsafePdfTargets.
    return {
        {"match",
         "match making of a couple",
         {{"--male", 1, "D", "his date of birth"},
          {"--female", 1, "D", "her date of birth"},
          kLangOption},
         "",
         0,
         Json(RunMatch)},
        {"print-match",
         "the printed match report of a couple",
         {{"--male-name", 1, "N", "his name"},
          {"--male", 1, "D", "his date of birth"},
          {"--female-name", 1, "N", "her name"},
          {"--female", 1, "D", "her date of birth"},
          kLangOption,
          kPdfOption,
          kLayoutOption,
          kStoreOption},
         "",
         0,
         RefusingUnsafePdfTargets(WithStoredEdits(WithNotes(RunPrintMatch)))},
        {"letters",
         "the birthday letters of the clients born in a month, or of one client",
         {{"--month", 1, "M", "the month of birth, 1 to 12"},
          {"--ref", 1, "R", "the registration number of one client"},
          kTodayOption,
          kLangOption,
          kPdfOption,
          kLayoutOption,
          kStoreOption},
         "",
         0,
         RefusingUnsafePdfTargets(WithNotes(RunLetters))},
    };
}

} // namespace ori9
