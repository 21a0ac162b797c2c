// ori9-cli on the client card: consultations and fees, who is due, family links, editing a
// client and the bundle that carries it all. Each test keeps a register of its own.
#include "support/cli_json.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// Fixture whose helpers all go through Run, which adds --store with m_store, so every command in
// one test reads and writes the same register.
class ClientCard : public testing::Test {
  protected:
    // args is taken by value, so --store is appended to a copy and always comes after the caller's
    // own options.
    CliRun Run(std::vector<std::string> args) const {
        args.push_back("--store");
        args.push_back(m_store.path().string());
        return RunCliWith(args, ShippedContext());
    }

    // A command that must succeed, and its JSON.
    nlohmann::json Ok(const std::vector<std::string>& args) const {
        const CliRun run = Run(args);
        // Printing args[0] and args[1] names the command and action of the failed step, so every
        // call needs at least two words.
        EXPECT_EQ(run.code, 0) << args[0] << " " << args[1] << ": " << run.err;
        return OutJson(run);
    }

    void AddClient(const std::string& name, const std::string& dob,
                   std::vector<std::string> more = {}) const {
        // Each client added here carries address lines add1 and add3; the words in more follow
        // them, so options such as --lang or --ref come along.
        std::vector<std::string> args = {"clients", "add",    "--name",       name,     "--dob",
                                         dob,       "--add1", "12 MALL ROAD", "--add3", "DELHI"};
        args.insert(args.end(), more.begin(), more.end());
        Ok(args);
    }

    // Everything the register holds, as its bundle: a refused command must leave it so.
    std::string Snapshot() const {
        // Exports to a throwaway folder and reads the file back whole; binary mode keeps the bytes
        // exactly as written, so two snapshots can be compared with ==.
        const TempFolder out;
        const std::filesystem::path file = out / "register.json";
        const CliRun run = Run({"clients", "export", "--json", file.string()});
        EXPECT_EQ(run.code, 0) << run.err;
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // RAM (1, Hindi) with one consultation (id 1: fee 2000, 500.50 paid), SITA (2).
    void TwoClientsAndAVisit() const {
        AddClient("RAM KUMAR", "05/08/1975", {"--lang", "Hindi", "--phone", "+91 98100 12345"});
        AddClient("SITA DEVI", "16/12/1980");
        // Fee 2000 with 500.50 paid leaves 1499.50 owed, which the due and refusal tests rely on.
        // The id must be 1 because later steps pay and link through consultation 1.
        EXPECT_EQ(Ok({"consult", "add", "--ref", "1", "--date", "13/12/2026", "--fee", "2000",
                      "--paid", "500.50", "--note", "asked about work; advised patience",
                      "--follow-up", "20/12/2026"})["id"],
                  1);
    }

    TempFolder m_store;
};

TEST_F(ClientCard, AConsultationKeepsItsFeesInRupeesAndPaiseAndWhatIsOwedAfterAPayment) {
    TwoClientsAndAVisit();
    // A second consultation with no fee and no follow-up; its adopted name is given in lowercase.
    Ok({"consult", "add", "--ref", "1", "--date", "14/12/2026", "--note", "सलाह: नाम बदलें",
        "--adopted-name", "raam kumar"});
    // The amount may carry a thousands comma: 500.50 + 1000.25 = 1500.75 paid, and 2000 − 1500.75
    // = 499.25 owed.
    const nlohmann::json paid = Ok({"consult", "pay", "--id", "1", "--amount", "1,000.25"});
    EXPECT_EQ(paid["paid"], 1500.75);
    EXPECT_EQ(paid["owed"], 499.25);
    const nlohmann::json list = Ok({"consult", "list", "--ref", "1"});
    ASSERT_EQ(list["consultations"].size(), 2u);
    // The list runs newest first, so index 0 is the consultation just added and index 1 the first
    // one.
    const nlohmann::json& newest = list["consultations"][0];
    EXPECT_EQ(newest["date"], "14/12/2026");
    EXPECT_EQ(newest["note"], "सलाह: नाम बदलें");
    EXPECT_EQ(newest["adopted_name"], "RAAM KUMAR");
    // With no fee given, fee reads 0, and with no follow-up, follow_up is null.
    EXPECT_EQ(newest["fee"], 0);
    EXPECT_TRUE(newest["follow_up"].is_null());
    const nlohmann::json& first = list["consultations"][1];
    // The whole object is compared, so an extra or renamed field fails. adopted_name is an empty
    // string, not null, when none was given.
    EXPECT_EQ(first, nlohmann::json::parse(R"({"id":1,"date":"13/12/2026","fee":2000,
        "paid":1500.75,"note":"asked about work; advised patience","adopted_name":"",
        "follow_up":"20/12/2026"})"));
    // The rest is paid to the paisa; not one more.
    EXPECT_EQ(Run({"consult", "pay", "--id", "1", "--amount", "499.26"}).code, 2);
    // With exactly 499.25 paid nothing is owed, and the other consultation has fee 0, so no one is
    // listed as unpaid.
    EXPECT_EQ(Ok({"consult", "pay", "--id", "1", "--amount", "499.25"})["owed"], 0);
    EXPECT_EQ(Ok({"due", "--from", "01/01/2027", "--to", "01/01/2027"})["unpaid"].size(), 0u);
}

TEST_F(ClientCard, DueListsBirthdaysFollowUpsAndWhoOwes) {
    TwoClientsAndAVisit();
    // The window takes in the second client's birthday, given in the window's year, and
    // consultation 1's follow-up; what is owed is 2000 − 500.50 = 1499.5.
    const nlohmann::json due = Ok({"due", "--from", "14/12/2026", "--to", "21/12/2026"});
    EXPECT_EQ(due, nlohmann::json::parse(R"({
        "birthdays":[{"ref_no":2,"name":"SITA DEVI","date":"16/12/2026"}],
        "follow_ups":[{"ref_no":1,"name":"RAM KUMAR","date":"20/12/2026","consultation":1}],
        "unpaid":[{"ref_no":1,"name":"RAM KUMAR","owed":1499.5}]})"));
    // Outside the days: no birthday and no follow-up, but what is owed is owed still.
    const nlohmann::json later = Ok({"due", "--from", "22/12/2026", "--to", "31/12/2026"});
    EXPECT_TRUE(later["birthdays"].empty());
    EXPECT_TRUE(later["follow_ups"].empty());
    EXPECT_EQ(later["unpaid"].size(), 1u);
}

TEST_F(ClientCard, AFamilyLinkReadsBothWaysUntilItIsDropped) {
    TwoClientsAndAVisit();
    AddClient("MOHAN KUMAR", "01/01/2001");
    // --as names what --ref is to --to. With parent, client 1 is the parent: showing 1 lists 3 as
    // child, and showing 3 lists 1 as parent. Spouse and sibling read the same from both sides.
    struct Case {
        const char* as;        // --ref 1 --to 3 --as
        const char* fromRam;   // what MOHAN is to RAM
        const char* fromMohan; // what RAM is to MOHAN
    };
    for (const Case& c :
         {Case{"parent", "child", "parent"}, Case{"child", "parent", "child"},
          Case{"spouse", "spouse", "spouse"}, Case{"sibling", "sibling", "sibling"}}) {
        // Linking again each round works only because the last round's unlink removed the link; a
        // second link between a linked pair is refused, as the "linked" case further down shows.
        Ok({"family", "link", "--ref", "1", "--to", "3", "--as", c.as});
        EXPECT_EQ(Ok({"family", "show", "--ref", "1"}),
                  nlohmann::json::parse(std::string(R"({"family":[{"ref_no":3,
                      "name":"MOHAN KUMAR","relation":")") +
                                        c.fromRam + "\"}]}"))
            << c.as;
        EXPECT_EQ(Ok({"family", "show", "--ref", "3"})["family"][0]["relation"], c.fromMohan)
            << c.as;
        // Dropped from either side.
        EXPECT_EQ(Ok({"family", "unlink", "--ref", "3", "--to", "1"})["unlinked"], true);
        EXPECT_TRUE(Ok({"family", "show", "--ref", "1"})["family"].empty());
    }
    // Unlinking a pair that has no link still succeeds, reporting unlinked as false.
    EXPECT_EQ(Ok({"family", "unlink", "--ref", "3", "--to", "1"})["unlinked"], false);
}

TEST_F(ClientCard, EditChangesOnlyWhatIsGivenAndKeepsTheNumber) {
    TwoClientsAndAVisit();
    Ok({"family", "link", "--ref", "2", "--to", "1", "--as", "spouse"});
    // Only the given fields change; the card below still shows the phone, the language and add1
    // from the add, and the ref stays 1.
    const nlohmann::json edited =
        Ok({"clients", "edit", "--ref", "1", "--email", "ram@example.com", "--name-devanagari",
            "राम कुमार", "--notes", "prefers mornings", "--add2", "NEAR PARK"});
    const nlohmann::json card = Ok({"clients", "show", "--ref", "1"});
    EXPECT_EQ(card["client"], nlohmann::json::parse(R"({"ref_no":1,"name":"RAM KUMAR",
        "name_devanagari":"राम कुमार","dob":"05/08/1975","prd_date":"12/12/2026",
        "add1":"12 MALL ROAD","add2":"NEAR PARK","add3":"DELHI","phone":"+91 98100 12345",
        "email":"ram@example.com","lang":"Hindi","notes":"prefers mornings"})"));
    // edit returns the same client object that show reports.
    EXPECT_EQ(edited, card["client"]);
    EXPECT_EQ(card["consultations"].size(), 1u);
    // The link was made from client 2 but shows on client 1's card, read from 1's side.
    EXPECT_EQ(card["family"],
              nlohmann::json::parse(R"([{"ref_no":2,"name":"SITA DEVI","relation":"spouse"}])"));
    // The client is found by its phone digits and by its name in Devanagari.
    for (const std::vector<std::string>& search :
         {std::vector<std::string>{"--phone", "9810012"}, {"--name", "राम"}, {"--name", "ra"}}) {
        // The phone search finds a run of digits across the space in the stored number. The name
        // search finds part of the Devanagari name, and lowercase "ra" still finds the name stored
        // in capitals.
        std::vector<std::string> args = {"clients", "list"};
        args.insert(args.end(), search.begin(), search.end());
        const nlohmann::json found = Ok(args);
        ASSERT_EQ(found["clients"].size(), 1u) << search[1];
        EXPECT_EQ(found["clients"][0]["ref_no"], 1) << search[1];
    }
    // Digits found in no number give an empty list, not an error.
    EXPECT_TRUE(Ok({"clients", "list", "--phone", "555"})["clients"].empty());
    // An edit with nothing to change is a usage error, exit 1, unlike the exit 2 for a refused
    // value.
    EXPECT_EQ(Run({"clients", "edit", "--ref", "1"}).code, 1) << "nothing to change";
}

TEST_F(ClientCard, AClientHeldUnderASharedNumberIsRefusedNotGuessed) {
    // --ref fixes the registration number; adding twice under the same number is accepted, which
    // leaves two clients under 7.
    AddClient("RAM KUMAR", "05/08/1975", {"--ref", "7"});
    AddClient("RAM KUMAR", "05/08/1975", {"--ref", "7"});
    const std::string before = Snapshot();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"clients", "edit", "--ref", "7", "--phone", "1"},
          {"consult", "add", "--ref", "7", "--date", "01/01/2026"},
          {"clients", "show", "--ref", "7"}}) {
        // Edit, consult add and even the read-only show all stop with exit 2 and give the count of
        // holders instead of picking one.
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2) << args[1];
        EXPECT_NE(run.err.find("held by 2 clients"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Snapshot(), before);
}

// Every refused line: exit 2, a message that says what is wrong, and the register as it
// was.
TEST_F(ClientCard, BadDatesAmountsAndUnknownClientsStoreNothing) {
    TwoClientsAndAVisit();
    // The spouse link is here so that the later sibling link between the same pair is refused as
    // already linked.
    Ok({"family", "link", "--ref", "1", "--to", "2", "--as", "spouse"});
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case pairs a command with part of its message. 10.505 has three decimals, 1499.51 is
    // one paisa above the 1499.50 owed, and a follow-up before the consultation date is refused.
    // "egistration" is matched without its first letter, so either case of that letter passes.
    const Case cases[] = {
        {{"consult", "add", "--ref", "1", "--date", "31/02/2026"}, "date for --date"},
        {{"consult", "add", "--ref", "1", "--date", "2026-01-05"}, "date for --date"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--fee", "-5"}, "negative"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--paid", "-0.01"}, "negative"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--fee", "10.505"}, "--fee"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--fee", "ten"}, "--fee"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--fee", "100", "--paid", "200"},
         "paid"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--follow-up", "31/13/2026"},
         "--follow-up"},
        {{"consult", "add", "--ref", "1", "--date", "01/02/2026", "--follow-up", "31/01/2026"},
         "before"},
        {{"consult", "add", "--ref", "99", "--date", "01/02/2026"}, "no client"},
        {{"consult", "add", "--ref", "R1", "--date", "01/02/2026"}, "egistration"},
        {{"consult", "pay", "--id", "1", "--amount", "-1"}, "negative"},
        {{"consult", "pay", "--id", "1", "--amount", "0"}, "more than zero"},
        {{"consult", "pay", "--id", "1", "--amount", "1499.51"}, "owed"},
        {{"consult", "pay", "--id", "99", "--amount", "1"}, "no consultation"},
        {{"consult", "pay", "--id", "1", "--amount", "1", "--date", "00/01/2026"}, "--date"},
        {{"consult", "list", "--ref", "99"}, "no client"},
        {{"family", "link", "--ref", "1", "--to", "99", "--as", "child"}, "no client"},
        {{"family", "link", "--ref", "1", "--to", "1", "--as", "child"}, "itself"},
        {{"family", "link", "--ref", "1", "--to", "2", "--as", "cousin"}, "cousin"},
        {{"family", "link", "--ref", "2", "--to", "1", "--as", "sibling"}, "linked"},
        {{"family", "unlink", "--ref", "1", "--to", "99"}, "no client"},
        {{"family", "show", "--ref", "99"}, "no client"},
        {{"clients", "edit", "--ref", "99", "--phone", "1"}, "no client"},
        {{"clients", "edit", "--ref", "1", "--dob", "30/02/2000"}, "date"},
        {{"clients", "edit", "--ref", "1", "--lang", "French"}, "French"},
        {{"clients", "edit", "--ref", "1", "--name", ""}, "blank"},
        {{"clients", "edit", "--ref", "1", "--phone", "98100\n12345"}, "control"},
        {{"clients", "add", "--name", "GITA", "--dob", "01/01/1990", "--add1", "A", "--add3", "B",
          "--lang", "Tamil"},
         "Tamil"},
        {{"clients", "add", "--name", "GITA", "--dob", "31/04/1990", "--add1", "A", "--add3", "B",
          "--phone", "1"},
         "date"},
        {{"clients", "show", "--ref", "99"}, "no client"},
        {{"clients", "list", "--phone", "98-100"}, "digits"},
        {{"due", "--from", "32/12/2026", "--to", "01/01/2027"}, "--from"},
        {{"due", "--from", "10/12/2026", "--to", "01/12/2026"}, "before"},
    };
    // Taken after the setup, so it holds exactly what every refused case must leave.
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        std::string line;
        // The words are joined only to name the failing case in the message.
        for (const std::string& word : c.args) {
            line += word + " ";
        }
        EXPECT_EQ(run.code, 2) << line << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << line << run.err;
    }
    EXPECT_EQ(Snapshot(), before);
}

// One bundle carries the whole card from one register into an empty one, and back out the
// same; the old CSV export keeps its columns.
TEST_F(ClientCard, TheBundleCarriesCardsConsultationsReceiptsDocumentsAndFamilies) {
    TwoClientsAndAVisit();
    // Devanagari notes check that the bundle carries text beyond ASCII.
    Ok({"clients", "edit", "--ref", "2", "--email", "sita@example.com", "--notes", "नोट"});
    Ok({"consult", "pay", "--id", "1", "--amount", "100"});
    Ok({"family", "link", "--ref", "2", "--to", "1", "--as", "spouse"});
    const std::string bundle = Snapshot();
    const nlohmann::json parsed = nlohmann::json::parse(bundle);
    EXPECT_EQ(parsed["format"], "ori9-register");
    EXPECT_EQ(parsed["clients"].size(), 2u);
    EXPECT_EQ(parsed["consultations"].size(), 1u);
    // Two payments: the --paid given when the consultation was added and the pay of 100 just made.
    EXPECT_EQ(parsed["payments"].size(), 2u);
    EXPECT_EQ(parsed["family"].size(), 1u);

    // A second, empty store and a folder for files, so the import and re-export never touch
    // m_store.
    const TempFolder other;
    const TempFolder files;
    files.Write("register.json", bundle);
    // The same as Run, but aimed at the other store.
    const auto inOther = [&](std::vector<std::string> args) {
        args.push_back("--store");
        args.push_back(other.path().string());
        return RunCliWith(args, ShippedContext());
    };
    const CliRun imported =
        inOther({"clients", "import", "--json", (files / "register.json").string()});
    ASSERT_EQ(imported.code, 0) << imported.err;
    // count is the number of clients imported.
    EXPECT_EQ(OutJson(imported)["count"], 2);
    const CliRun card = inOther({"clients", "show", "--ref", "2"});
    EXPECT_EQ(OutJson(card)["client"]["notes"], "नोट");
    EXPECT_EQ(OutJson(card)["family"][0]["relation"], "spouse");
    const CliRun again = inOther({"clients", "export", "--json", (files / "again.json").string()});
    ASSERT_EQ(again.code, 0) << again.err;
    std::ifstream in(files / "again.json", std::ios::binary);
    // Exporting the imported register gives back the same bytes, so the import keeps every field
    // and the order the export wrote.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              bundle);
    // A register that holds clients takes no bundle, and keeps what it held.
    const CliRun twice =
        inOther({"clients", "import", "--json", (files / "register.json").string()});
    EXPECT_EQ(twice.code, 2);
    EXPECT_NE(twice.err.find("already holds clients"), std::string::npos) << twice.err;

    // Without --json, export writes CSV; only its header line is checked.
    const CliRun csv = Run({"clients", "export", (files / "clients.csv").string()});
    ASSERT_EQ(csv.code, 0) << csv.err;
    std::ifstream csvIn(files / "clients.csv", std::ios::binary);
    std::string header;
    std::getline(csvIn, header);
    // Trailing carriage returns are cut before comparing, so CRLF line ends pass too.
    EXPECT_EQ(header.substr(0, header.find_last_not_of("\r") + 1),
              "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3,M_NAME_DEVANAGARI");
}

TEST_F(ClientCard, ABundleThatBreaksARuleIsRefusedWhole) {
    const TempFolder files;
    const std::string client =
        R"({"ref_no":1,"name":"RAM","dob":"05/08/1975","prd_date":"01/01/2026","add1":"A",)"
        R"("add3":"B","lang":"English"})";
    // Each bundle breaks one rule. They are the wrong format, a consultation pointing at client 1
    // when the only client sits at 0, a negative fee, an unknown relation, and a client with only
    // ref_no and name. The message must name the rule or the entry at fault.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"format":"ori9-readings","version":1})", "not an export of a register"},
        {R"({"format":"ori9-register","version":1,"clients":[)" + client +
             R"(],"consultations":[{"client":1,"date":"01/01/2026","fee_paise":1,"paid_paise":0}]})",
         "consultations[0]"},
        {R"({"format":"ori9-register","version":1,"clients":[)" + client +
             R"(],"consultations":[{"client":0,"date":"01/01/2026","fee_paise":-1,"paid_paise":0}]})",
         "negative"},
        {R"({"format":"ori9-register","version":1,"clients":[)" + client + "," + client +
             R"(],"family":[{"client":0,"relative":1,"relation":"uncle"}]})",
         "uncle"},
        {R"({"format":"ori9-register","version":1,"clients":[{"ref_no":1,"name":"RAM"}]})",
         "clients[0]"},
    };
    for (const auto& [text, says] : cases) {
        files.Write("bundle.json", text);
        const CliRun run = Run({"clients", "import", "--json", (files / "bundle.json").string()});
        EXPECT_EQ(run.code, 2) << text;
        EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
    }
    // No Base file appears in the store, so bundles are checked before any register is created.
    EXPECT_FALSE(std::filesystem::exists(m_store / "Base")) << "checked before a register is made";
}

} // namespace
} // namespace ori9
