/*
 * Drives RunCli in process for the store commands: adding, listing, deleting, exporting, importing
 * and checking clients, the letterhead with its logo, and the baby name finder. Each CliClients
 * test gets a fresh temporary folder, which Run passes as --store and the destructor removes.
 * Every run uses a fixed today of 13/12/2026, which becomes each added client's PRD date. Results
 * are compared as exact stdout and stderr texts, or parsed from the one JSON object on stdout.
 * Many tests check that a refused add, import or letterhead change leaves the register unchanged
 * and, where there was none, makes no Base file.
 */
#include "cli/cli.h"
#include "core/message_texts.h"

#include "support/tiny_png.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ori9 {
namespace {

// Holds the exit code and the two output texts of one RunCli call.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class CliClients : public testing::Test {
  protected:
    // mkdtemp replaces the XXXXXX in the buffer itself, so the pattern must be a writable string.
    // The result is a new empty folder for this test alone.
    CliClients() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ori9-cli-XXXXXX").string();
        m_folder = mkdtemp(pattern.data());
    }
    ~CliClients() override {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // Runs a store command on this test's own store folder.
    CliRun Run(std::vector<std::string> args) {
        args.push_back("--store");
        args.push_back(m_folder.string());
        std::ostringstream out, err;
        // Uses the built-in data, a fixed today and the program's default data folder. The --store
        // added above chooses the folder actually used.
        const CliContext context{ORI9_BUILT_DATA, Date{13, 12, 2026}, ORI9_BIN_DIR "/Data"};
        const int code = RunCli(args, out, err, context);
        return {code, out.str(), err.str()};
    }

    // Besides name and date of birth, this fills ADD1 and ADD3 (the city), both of which a save
    // refuses when blank. ADD2 stays empty.
    CliRun Add(const std::string& name, const std::string& dob) {
        return Run({"clients", "add", "--name", name, "--dob", dob, "--add1", "12 MALL ROAD",
                    "--add3", "DELHI"});
    }

    std::filesystem::path m_folder;
};

// The one JSON object of a run.
nlohmann::json Json(const CliRun& run) {
    return nlohmann::json::parse(run.out);
}

// Returns the reference numbers in the order the list gives them, which is the order the clients
// were stored.
std::vector<long long> ListedRefs(const nlohmann::json& list) {
    std::vector<long long> refs;
    for (const auto& client : list["clients"]) {
        refs.push_back(client["ref_no"]);
    }
    return refs;
}

// The names of a clients list, in the order listed.
std::vector<std::string> ListedNames(const CliRun& run) {
    std::vector<std::string> names;
    const nlohmann::json list = Json(run);
    for (const auto& client : list["clients"]) {
        names.push_back(client["name"]);
    }
    return names;
}

// Without a register, next-ref fails with exit 2. After three adds the numbers run 1, 2, 3 and
// next-ref gives 4. Once 3 is deleted, leaving 1 and 2, next-ref gives 3 again.
TEST_F(CliClients, AddStoresTheNextNumberAndTodayAndListsInStoredOrder) {
    const CliRun none = Run({"clients", "next-ref"});
    EXPECT_EQ(none.code, 2);
    EXPECT_EQ(none.err, "No client register in " + m_folder.string() + "\n");
    const CliRun first = Add("RAM", "05/08/1975");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, "{\"ref_no\":1,\"name\":\"RAM\",\"name_devanagari\":\"\","
                         "\"dob\":\"05/08/1975\",\"prd_date\":\"13/12/2026\","
                         "\"add1\":\"12 MALL ROAD\",\"add2\":\"\",\"add3\":\"DELHI\","
                         "\"phone\":\"\",\"email\":\"\",\"lang\":\"English\",\"notes\":\"\"}\n");
    Add("SITA", "01/11/1980");
    Add("RAJ", "31/08/1990");
    EXPECT_EQ(Run({"clients", "next-ref"}).out, "{\"ref_no\":4}\n");
    // The filter RA matches RAM and RAJ but not SITA, and month 8 matches the two August
    // birthdays.
    EXPECT_EQ(ListedNames(Run({"clients", "list", "--name", "RA"})),
              (std::vector<std::string>{"RAM", "RAJ"}));
    EXPECT_EQ(ListedNames(Run({"clients", "list", "--month", "8"})),
              (std::vector<std::string>{"RAM", "RAJ"}));
    // A name filter holding a quote matches nobody rather than failing.
    EXPECT_EQ(Run({"clients", "list", "--name", "'"}).out, "{\"clients\":[]}\n");
    EXPECT_EQ(Run({"clients", "delete", "--ref", "3"}).out,
              "{\"deleted\":true,\"ref_no\":3,\"name\":\"RAJ\",\"name_devanagari\":\"\","
              "\"dob\":\"31/08/1990\",\"prd_date\":\"13/12/2026\",\"add1\":\"12 MALL ROAD\","
              "\"add2\":\"\",\"add3\":\"DELHI\","
              "\"phone\":\"\",\"email\":\"\",\"lang\":\"English\",\"notes\":\"\"}\n");
    // A second delete of the same number finds nothing and says so in the JSON.
    EXPECT_EQ(Run({"clients", "delete", "--ref", "3"}).out, "{\"deleted\":false}\n");
    EXPECT_EQ(Run({"clients", "next-ref"}).out, "{\"ref_no\":3}\n");
}

// Each refusal exits 2 with its own message on stderr. The causes are a blank name, a blank ADD1,
// a blank city, 30 February, and a --ref that is not a whole number.
TEST_F(CliClients, RefusedSavesExitTwoWithTheMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--name", "", "--dob", "05/08/1975", "--add1", "A", "--add3", "C"},
         "Name should not be blank. Enter in Capital words\n"},
        {{"--name", "RAM", "--dob", "05/08/1975", "--add1", "", "--add3", "C"},
         "Address_1 should not be blank\n"},
        {{"--name", "RAM", "--dob", "05/08/1975", "--add1", "A", "--add3", ""},
         "City should not be blank\n"},
        {{"--name", "RAM", "--dob", "30/02/1975", "--add1", "A", "--add3", "C"},
         "Please enter PROPER date of birth - dd/mm/yyyy\n"},
        {{"--name", "RAM", "--dob", "05/08/1975", "--add1", "A", "--add3", "C", "--ref", "1x"},
         "Registration No should be a whole number\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"clients", "add"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, c.message);
    }
    // A refused save makes no register either.
    EXPECT_EQ(Run({"clients", "list"}).err, "No client register in " + m_folder.string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Base"));
    // A month outside 1 to 12 is refused as well.
    EXPECT_EQ(Run({"clients", "list", "--month", "13"}).code, 2);
}

TEST_F(CliClients, ExportAndImportCarryTheRegisterAndABadFileChangesNothing) {
    Add("RAM", "05/08/1975");
    // This name holds an apostrophe and a comma, which export and import must carry through the
    // comma-separated file.
    Add("O'NEIL, JR", "31/12/1968");
    const std::string file = (m_folder / "clients.csv").string();
    EXPECT_EQ(Run({"clients", "export", file}).out, "{\"count\":2}\n");
    // Its numbers are held now: the same clients again under new numbers, or not at all.
    const CliRun again = Run({"clients", "import", file});
    EXPECT_EQ(again.code, 2);
    EXPECT_EQ(again.err, "The file " + file +
                             " cannot be imported: line 2: REF_NO 1 is held by a client of the "
                             "register already (--renumber gives such rows new numbers)\n");
    // next-ref still giving 3 shows the refused import added nothing.
    EXPECT_EQ(Run({"clients", "next-ref"}).out, "{\"ref_no\":3}\n");
    // --renumber gives the two rows 3 and 4, the next free numbers, and reports each change with
    // its file line.
    EXPECT_EQ(Run({"clients", "import", file, "--renumber"}).out,
              "{\"count\":2,\"renumbered\":[{\"line\":2,\"old_ref_no\":1,\"ref_no\":3},"
              "{\"line\":3,\"old_ref_no\":2,\"ref_no\":4}]}\n");
    EXPECT_EQ(Run({"clients", "next-ref"}).out, "{\"ref_no\":5}\n");
    // Removing the copies leaves numbers 1 and 2 for the bad-file check below.
    Run({"clients", "delete", "--ref", "3"});
    Run({"clients", "delete", "--ref", "4"});

    std::ofstream(m_folder / "bad.csv")
        << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\n9,A,05/08/1975,13/12/2026,A,,B\n"
           "10,B,12/31/68 00:00:00,13/12/2026,A,,B\n11,C,32/01/1975,13/12/2026,A,,B\n";
    const CliRun bad = Run({"clients", "import", (m_folder / "bad.csv").string()});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "The file " + (m_folder / "bad.csv").string() +
                           " cannot be imported: line 4: D_O_B is not a date (dd/mm/yyyy or "
                           "mm/dd/yy hh:mm:ss)\n");
    const std::vector<long long> kept = ListedRefs(Json(Run({"clients", "list"})));
    EXPECT_EQ(std::find(kept.begin(), kept.end(), 9), kept.end()); // nothing of the refused file
}

TEST_F(CliClients, AnAddressAndALetterheadLineInDevanagariAreKeptExactly) {
    // Devanagari in the address is stored, listed and exported byte for byte, while the Roman name
    // is kept in capitals.
    const CliRun added =
        Run({"clients", "add", "--name", "Mohan Das", "--dob", "02/10/1969", "--add1",
             "14 गांधी नगर", "--add2", "पहली मंज़िल", "--add3", "नई दिल्ली"});
    ASSERT_EQ(added.code, 0) << added.err;
    const auto sameAddress = [](const nlohmann::json& client) {
        return client["add1"] == "14 गांधी नगर" && client["add2"] == "पहली मंज़िल" &&
               client["add3"] == "नई दिल्ली";
    };
    EXPECT_TRUE(sameAddress(Json(added))) << added.out;
    const auto listed = Json(Run({"clients", "list", "--name", "MOH"}))["clients"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(sameAddress(listed[0])) << listed;

    const std::string file = (m_folder / "clients.csv").string();
    ASSERT_EQ(Run({"clients", "export", file}).code, 0);
    std::ifstream in(file, std::ios::binary);
    const std::string csv{std::istreambuf_iterator<char>(in), {}};
    // The exported row ends with an empty field after the city, then CR LF.
    EXPECT_NE(csv.find("1,MOHAN DAS,02/10/1969,13/12/2026,14 गांधी नगर,पहली मंज़िल,नई दिल्ली,\r\n"),
              std::string::npos)
        << csv;
    // Its number is held already: imported again under a new one.
    const CliRun imported = Run({"clients", "import", file, "--renumber"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(nlohmann::json::parse(imported.out)["count"], 1);
    const auto both = Json(Run({"clients", "list"}))["clients"];
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(sameAddress(both[0])) << both;
    EXPECT_TRUE(sameAddress(both[1])) << both;

    // Letterhead lines take Devanagari in the same way.
    const CliRun head = Run({"letterhead", "--set", "HEADER=श्री गणेश ज्योतिष", "--set", "F2=शुभ"});
    ASSERT_EQ(head.code, 0) << head.err;
    const auto letterhead = Json(Run({"letterhead"}));
    EXPECT_EQ(letterhead["HEADER"], "श्री गणेश ज्योतिष");
    EXPECT_EQ(letterhead["F2"], "शुभ");

    // Bytes that are no text are still refused, and the name stays in Roman letters.
    const CliRun broken = Run({"clients", "add", "--name", "RAM", "--dob", "05/08/1975", "--add1",
                               "14 \xE0\xA4", "--add3", "DELHI"});
    EXPECT_EQ(broken.code, 2);
    EXPECT_EQ(broken.err, "The address is not UTF-8 text\n");
    EXPECT_EQ(Run({"letterhead", "--set", "H1=\xFF"}).err,
              "The letterhead line is not UTF-8 text\n");
    // A name in Devanagari is refused with its own message, unlike an address.
    const CliRun hindiName = Run({"clients", "add", "--name", "मोहन", "--dob", "05/08/1975",
                                  "--add1", "A", "--add3", "DELHI"});
    EXPECT_EQ(hindiName.code, 2);
    EXPECT_EQ(hindiName.err, "The name holds a character the program cannot keep\n");
}

// A PNG logo is stored and shown by its size in LOGO_BYTES. NOTICE and H3_ON_PAGES take the values
// on and off.
TEST_F(CliClients, TheLetterheadTakesALogoANoticeAndItsSwitches) {
    const auto logo = m_folder / "logo.png";
    std::ofstream(logo, std::ios::binary) << TinyPng();
    const auto notPng = m_folder / "logo.gif";
    std::ofstream(notPng, std::ios::binary) << "GIF89a and more";
    const CliRun set =
        Run({"letterhead", "--logo", logo.string(), "--set", "NOTICE_H=ये फल परामर्श हैं — निर्णय आपका।",
             "--set", "NOTICE=off", "--set", "H3_ON_PAGES=on"});
    ASSERT_EQ(set.code, 0) << set.err;
    const auto shown = nlohmann::json::parse(Run({"letterhead"}).out);
    EXPECT_EQ(shown["LOGO_BYTES"], TinyPng().size());
    EXPECT_EQ(shown["NOTICE_H"], "ये फल परामर्श हैं — निर्णय आपका।");
    EXPECT_EQ(shown["NOTICE"], "off");
    EXPECT_EQ(shown["H3_ON_PAGES"], "on");

    // A GIF and an SVG are both refused with exit 2, each with its own message.
    const CliRun gif = Run({"letterhead", "--logo", notPng.string()});
    EXPECT_EQ(gif.code, 2);
    EXPECT_EQ(gif.err, "The logo must be a PNG image\n");
    const auto svg = m_folder / "logo.svg";
    std::ofstream(svg, std::ios::binary) << "<?xml version=\"1.0\"?>\n<svg width=\"8\"/>";
    const CliRun drawing = Run({"letterhead", "--logo", svg.string()});
    EXPECT_EQ(drawing.code, 2);
    EXPECT_EQ(drawing.err, std::string(messages::kLogoIsSvg) + "\n");
    // An unknown switch value exits 1, and none of these refusals touches the stored logo.
    EXPECT_EQ(Run({"letterhead", "--set", "NOTICE=maybe"}).code, 1);
    EXPECT_EQ(nlohmann::json::parse(Run({"letterhead"}).out)["LOGO_BYTES"], TinyPng().size())
        << "a refused change changes nothing";
    // --remove-logo brings LOGO_BYTES back to 0.
    ASSERT_EQ(Run({"letterhead", "--remove-logo"}).code, 0);
    EXPECT_EQ(nlohmann::json::parse(Run({"letterhead"}).out)["LOGO_BYTES"], 0);
}

// A file of many batches whose one bad row comes near its end: the rows before it were
// already on their way into the register, and none of them stays.
TEST_F(CliClients, ALargeFileWithABadRowNearItsEndStoresNothing) {
    const auto write = [this](const std::string& name, int badLine) {
        std::ofstream csv(m_folder / name, std::ios::binary);
        csv << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
        for (int line = 2; line <= 5000; ++line) {
            csv << line << ",\"CLIENT, " << line << "\","
                << (line == badLine ? "31/02/1975" : "05/08/1975") << ",13/12/2026,A,,B\r\n";
        }
        return (m_folder / name).string();
    };
    const std::string bad = write("late.csv", 4999);
    const std::string refusal = "The file " + bad +
                                " cannot be imported: line 4999: D_O_B is not a date (dd/mm/yyyy "
                                "or mm/dd/yy hh:mm:ss)\n";
    // Without a register, the refused file makes none.
    const CliRun first = Run({"clients", "import", bad});
    EXPECT_EQ(first.code, 2);
    EXPECT_EQ(first.err, refusal);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Base"));

    // With a register present (KEPT as number 1), the same refusal must leave it as it was: no
    // CLIENT rows, and next-ref still 2.
    ASSERT_EQ(Add("KEPT", "05/08/1975").code, 0);
    const CliRun second = Run({"clients", "import", bad});
    EXPECT_EQ(second.code, 2);
    EXPECT_EQ(second.err, refusal);
    EXPECT_EQ(Run({"clients", "list", "--name", "CLIENT"}).out, "{\"clients\":[]}\n");
    EXPECT_EQ(Run({"clients", "next-ref"}).out, "{\"ref_no\":2}\n");

    // The good file adds all 4999 rows. Its highest number is 5000, so next-ref becomes 5001, and
    // the quoted comma survives in the stored name.
    const CliRun good = Run({"clients", "import", write("good.csv", 0)});
    EXPECT_EQ(good.out, "{\"count\":4999}\n");
    EXPECT_EQ(Run({"clients", "next-ref"}).out, "{\"ref_no\":5001}\n");
    const auto found = Json(Run({"clients", "list", "--ref", "4999"}))["clients"];
    ASSERT_EQ(found.size(), 1u) << found;
    EXPECT_EQ(found[0]["name"], "CLIENT, 4999");
}

TEST_F(CliClients, AnImportOfANumberHeldIsRefusedWholeAndNamesTheLine) {
    ASSERT_EQ(Add("RAM", "05/08/1975").code, 0);  // 1
    ASSERT_EQ(Add("SITA", "01/11/1980").code, 0); // 2
    const auto write = [this](const std::string& name, const std::string& rows) {
        std::ofstream(m_folder / name, std::ios::binary)
            << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"
            << rows;
        return (m_folder / name).string();
    };
    struct Case {
        std::string file;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {write("register.csv", "7,GITA,05/08/1975,13/12/2026,A,,B\r\n"
                               "2,MOHAN,05/08/1975,13/12/2026,A,,B\r\n"),
         "line 3: REF_NO 2 is held by a client of the register already"},
        {write("twice.csv", "5,GITA,05/08/1975,13/12/2026,A,,B\r\n"
                            "6,MOHAN,05/08/1975,13/12/2026,A,,B\r\n"
                            "5,HARI,05/08/1975,13/12/2026,A,,B\r\n"),
         "line 4: REF_NO 5 is held by line 2 as well"},
    };
    for (const Case& c : cases) {
        const CliRun run = Run({"clients", "import", c.file});
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "The file " + c.file + " cannot be imported: " + c.reason +
                               " (--renumber gives such rows new numbers)\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ListedRefs(Json(Run({"clients", "list"}))), (std::vector<long long>{1, 2}));
    }
    const nlohmann::json check = Json(Run({"clients", "check"}));
    EXPECT_TRUE(check["shared_numbers"].empty()) << check.dump();
}

TEST_F(CliClients, RenumberGivesHeldRowsNewNumbersAndSaysWhich) {
    ASSERT_EQ(Add("RAM", "05/08/1975").code, 0);  // 1
    ASSERT_EQ(Add("SITA", "01/11/1980").code, 0); // 2
    std::ofstream(m_folder / "in.csv", std::ios::binary)
        << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"
           "2,GITA,05/08/1975,13/12/2026,A,,B\r\n"  // held by SITA
           "9,MOHAN,05/08/1975,13/12/2026,A,,B\r\n" // free
           "9,HARI,05/08/1975,13/12/2026,A,,B\r\n"  // held by line 3
           "3,UMA,05/08/1975,13/12/2026,A,,B\r\n";  // free
    const CliRun run = Run({"clients", "import", (m_folder / "in.csv").string(), "--renumber"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json json = Json(run);
    EXPECT_EQ(json["count"], 4);
    EXPECT_EQ(json["renumbered"], nlohmann::json::parse(R"([
        {"line": 2, "old_ref_no": 2, "ref_no": 10},
        {"line": 4, "old_ref_no": 9, "ref_no": 11}])"));
    const nlohmann::json list = Json(Run({"clients", "list"}));
    EXPECT_EQ(ListedRefs(list), (std::vector<long long>{1, 2, 10, 9, 11, 3}));
    EXPECT_EQ(list["clients"][2]["name"], "GITA");
    EXPECT_EQ(list["clients"][4]["name"], "HARI");
    EXPECT_TRUE(Json(Run({"clients", "check"}))["shared_numbers"].empty());
    // Nothing held: nothing renumbered, and the list says so.
    std::ofstream(m_folder / "free.csv", std::ios::binary)
        << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n50,RAVI,05/08/1975,13/12/2026,A,,B\r\n";
    EXPECT_EQ(Run({"clients", "import", (m_folder / "free.csv").string(), "--renumber"}).out,
              "{\"count\":1,\"renumbered\":[]}\n");
}

TEST_F(CliClients, AnImportKeepsTheRulesOfClientsAdd) {
    struct Case {
        const char* what;
        std::string row;
        std::string reason;
    };
    const std::string control =
        " holds a control character (a line break, tab, escape or the like)";
    const std::vector<Case> cases = {
        {"NUL", std::string("2,RA\0M,05/08/1975,13/12/2026,A,,B", 33), "M_NAME" + control},
        {"escape", "2,RAM,05/08/1975,13/12/2026,\x1B]0;OWNED\x07,,B", "ADD1" + control},
        {"line break", "2,\"RAM\r\nKUMAR\",05/08/1975,13/12/2026,A,,B", "M_NAME" + control},
        {"10 MB name", "2," + std::string(10 << 20, 'R') + ",05/08/1975,13/12/2026,A,,B",
         "M_NAME is longer than 120 characters"},
    };
    const std::string file = (m_folder / "in.csv").string();
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary)
            << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n1,RAM,05/08/1975,13/12/2026,A,,B\r\n"
            << c.row << "\r\n";
        const CliRun run = Run({"clients", "import", file});
        EXPECT_EQ(run.code, 2) << c.what;
        EXPECT_EQ(run.err, "The file " + file + " cannot be imported: line 3: " + c.reason + "\n")
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "Base")) << c.what;
    }
    // After the refusals, an accepted import puts names in capitals, é included as É, while
    // addresses stay as typed. A later add capitalises its name the same way.
    std::ofstream(file, std::ios::binary)
        << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"
           "1,ram kumar,05/08/1975,13/12/2026,12 mall road,,delhi\r\n"
           "2,caf\xC3\xA9 owner,05/08/1975,13/12/2026,A,,B\r\n";
    ASSERT_EQ(Run({"clients", "import", file}).code, 0);
    ASSERT_EQ(Add("sita devi", "01/11/1980").code, 0);
    const nlohmann::json list = Json(Run({"clients", "list"}));
    EXPECT_EQ(list["clients"][0]["name"], "RAM KUMAR");
    EXPECT_EQ(list["clients"][0]["add1"], "12 mall road"); // addresses as written
    EXPECT_EQ(list["clients"][1]["name"], "CAF\xC3\x89 OWNER");
    EXPECT_EQ(list["clients"][2]["name"], "SITA DEVI");
}

TEST_F(CliClients, ADeleteNamesTheClientItDeleted) {
    ASSERT_EQ(Add("RAM", "05/08/1975").code, 0);
    ASSERT_EQ(Add("SITA", "01/11/1980").code, 0);
    const CliRun run = Run({"clients", "delete", "--ref", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json deleted = Json(run);
    EXPECT_EQ(deleted["deleted"], true);
    EXPECT_EQ(deleted["ref_no"], 2);
    EXPECT_EQ(deleted["name"], "SITA");
    EXPECT_EQ(deleted["dob"], "01/11/1980");
    EXPECT_EQ(deleted["add3"], "DELHI");
    EXPECT_EQ(ListedRefs(Json(Run({"clients", "list"}))), (std::vector<long long>{1}));
    EXPECT_EQ(Json(Run({"clients", "delete", "--ref", "2"})),
              nlohmann::json::parse(R"({"deleted":false})"));
}

// Two clients with one number, as registers from before imports kept numbers apart may
// hold them (and as a typed number may still give): deleting the number deletes neither.
TEST_F(CliClients, ADeleteOfANumberHeldTwiceIsRefusedAndListsTheClients) {
    // Both calls force --ref 5 onto different clients, while GITA, added between them, takes 6.
    const auto add = [this](const std::string& name, const std::string& dob) {
        return Run({"clients", "add", "--name", name, "--dob", dob, "--add1", "A", "--add3", "B",
                    "--ref", "5"});
    };
    ASSERT_EQ(add("RAM", "05/08/1975").code, 0);
    ASSERT_EQ(Add("GITA", "02/02/1990").code, 0); // 6
    ASSERT_EQ(add("SITA", "01/11/1980").code, 0);
    // Deleting 5 is refused with exit 2, and the error lists both holders. Stdout still carries
    // JSON with deleted false and the two clients in stored order, and the register keeps 5, 6, 5.
    const CliRun run = Run({"clients", "delete", "--ref", "5"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "The registration number 5 is held by 2 clients; none was deleted. Delete "
                       "the one meant from the client list:\n  5 RAM, born 05/08/1975\n  5 SITA, "
                       "born 01/11/1980\n");
    const nlohmann::json refused = Json(run);
    EXPECT_EQ(refused["deleted"], false);
    ASSERT_EQ(refused["clients"].size(), 2u);
    EXPECT_EQ(refused["clients"][0]["name"], "RAM");
    EXPECT_EQ(refused["clients"][1]["name"], "SITA");
    EXPECT_EQ(refused["clients"][1]["dob"], "01/11/1980");
    EXPECT_EQ(ListedRefs(Json(Run({"clients", "list"}))), (std::vector<long long>{5, 6, 5}));
}

// Showing the letterhead needs a register and does not make one; the first --set does, with the
// other lines empty. Line names are taken in any case (f2 sets F2), a line not named keeps its
// text, and an unknown line name exits 1.
TEST_F(CliClients, LetterheadShowsAndChangesItsLines) {
    EXPECT_EQ(Run({"letterhead"}).code, 2); // showing makes no register
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Base"));
    const CliRun sample = Run({"letterhead", "--set", "F1=THANK YOU"});
    ASSERT_EQ(sample.code, 0) << sample.err;
    EXPECT_EQ(Json(sample)["HEADER"], ""); // a new store's is empty
    EXPECT_EQ(Json(Run({"letterhead"}))["F1"], "THANK YOU");
    const CliRun changed =
        Run({"letterhead", "--set", "HEADER=SHARMA & SONS", "--set", "f2=Caf\xC3\xA9"});
    ASSERT_EQ(changed.code, 0) << changed.err;
    EXPECT_EQ(Json(changed)["HEADER"], "SHARMA & SONS");
    EXPECT_EQ(Json(changed)["F2"], "Caf\xC3\xA9");
    const auto kept = Json(Run({"letterhead"}));
    EXPECT_EQ(kept["HEADER"], "SHARMA & SONS");
    EXPECT_EQ(kept["F1"], "THANK YOU"); // a line not named stays
    EXPECT_EQ(Run({"letterhead", "--set", "H9=x"}).code, 1);
}

TEST_F(CliClients, AWrongStoreFileIsRefusedWithItsName) {
    // Writes 2048 bytes of z where the register file goes. That is not a store, so listing exits 2
    // and names the file.
    std::ofstream(m_folder / "Base") << std::string(2048, 'z');
    const CliRun run = Run({"clients", "list"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find((m_folder / "Base").string()), std::string::npos);
    EXPECT_EQ(Run({"baby-names", "--gender", "Male"}).code, 2); // no Baby in this folder
}

TEST_F(CliClients, WithoutStoreTheProgramsDataFolderIsUsedAndAGivenFolderMustExist) {
    std::ostringstream out, err;
    // There is no --store here, so the context's data folder inside the test folder is used.
    const CliContext context{ORI9_BUILT_DATA, Date{13, 12, 2026}, m_folder / "Data"};
    // A read with no register fails without creating one.
    EXPECT_EQ(RunCli({"clients", "next-ref"}, out, err, context), 2);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Data" / "Base"));
    EXPECT_EQ(RunCli({"clients", "add", "--name", "RAM", "--dob", "05/08/1975", "--add1", "A",
                      "--add3", "C"},
                     out, err, context),
              0)
        << err.str();
    // The folder made for the add is open to its owner alone, and the register file is read-write
    // for the owner alone.
    EXPECT_EQ(std::filesystem::status(m_folder / "Data").permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(m_folder / "Data" / "Base").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    std::ostringstream out2, err2;
    const std::string missing = (m_folder / "missing").string();
    // A --store folder that does not exist is refused and is not created.
    EXPECT_EQ(RunCli({"clients", "list", "--store", missing}, out2, err2, context), 2);
    EXPECT_EQ(err2.str(), "The folder " + missing + " does not exist\n");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// Runs without --store, so the names come from the data folder under ORI9_BIN_DIR.
CliRun RunShipped(std::vector<std::string> args) {
    std::ostringstream out, err;
    const CliContext context{ORI9_BUILT_DATA, Date{13, 12, 2026}, ORI9_BIN_DIR "/Data"};
    const int code = RunCli(args, out, err, context);
    return {code, out.str(), err.str()};
}

// Day 29 gives birth number 2, as in the birth number tests, and every name found starts with the
// chosen letter A.
TEST(CliBabyNames, TheFinderListsTheNamesOfTheStoreForADayAndAGroup) {
    const CliRun run =
        RunShipped({"baby-names", "--day", "29", "--alpha", "A", "--gender", "Male"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto found = Json(run);
    EXPECT_EQ(found["birth_number"], 2);
    EXPECT_EQ(found["heading"], "List for Birth Number: 2 And First Alpha: A");
    ASSERT_FALSE(found["names"].empty()) << run.out;
    for (const auto& name : found["names"]) {
        EXPECT_EQ(name["name"].get<std::string>().front(), 'A') << name;
    }
    // Day 99 gives 18, for which the table holds no suitable numbers, so no names are listed.
    const CliRun none =
        RunShipped({"baby-names", "--day", "99", "--alpha", "A", "--gender", "Male"});
    EXPECT_TRUE(Json(none)["names"].empty()) << none.out;
    // An empty first letter is refused with exit 2.
    const CliRun empty =
        RunShipped({"baby-names", "--day", "7", "--alpha", "", "--gender", "Male"});
    EXPECT_EQ(empty.code, 2);
    EXPECT_EQ(empty.err, "Enter First Alpha for Name\n");
}

} // namespace
} // namespace ori9
