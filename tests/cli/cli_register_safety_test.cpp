#include "cli/cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>

namespace ori9 {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CliRegisterSafety : public testing::Test {
  protected:
    Outcome Cli(std::vector<std::string> args, const CliContext& context) {
        args.push_back("--store");
        args.push_back(m_folder.path().string());
        std::ostringstream out, err;
        const int code = RunCli(args, out, err, context);
        return {code, out.str(), err.str()};
    }
    Outcome Cli(std::vector<std::string> args) { return Cli(std::move(args), Plain()); }

    CliContext Plain() const {
        return CliContext{ORI9_BUILT_DATA, Date{13, 12, 2026}, ORI9_BIN_DIR "/Data"};
    }
    // A context whose terminal answers with `answers`, one line per question.
    CliContext Answering(std::deque<std::string> answers) const {
        CliContext context = Plain();
        auto shared = std::make_shared<std::deque<std::string>>(std::move(answers));
        const auto next = [shared](const std::string&) -> std::optional<std::string> {
            if (shared->empty()) {
                return std::nullopt;
            }
            std::string line = shared->front();
            shared->pop_front();
            return line;
        };
        context.readSecret = next;
        context.askPassphrase = next;
        return context;
    }

    void AddClients() {
        for (const char* name : {"RAM", "SITA"}) {
            ASSERT_EQ(Cli({"clients", "add", "--name", name, "--dob", "05/08/1975", "--add1", "A",
                           "--add3", "C"})
                          .code,
                      0);
        }
    }

    TempFolder m_folder;
};

// The names a clients list printed, in the order listed.
std::vector<std::string> ListedNames(const Outcome& run) {
    std::vector<std::string> names;
    const nlohmann::json list = nlohmann::json::parse(run.out, nullptr, false);
    if (list.is_object() && list.contains("clients")) {
        for (const auto& client : list["clients"]) {
            names.push_back(client["name"]);
        }
    }
    return names;
}

TEST_F(CliRegisterSafety, ExportAndBackupRefuseTargetsThatMustNotBeWritten) {
    AddClients();
    const std::string base = Contents(m_folder / "Base");
    m_folder.Write("kept.csv", "kept");
    std::filesystem::create_symlink(m_folder / "kept.csv", m_folder / "link.csv");
    std::filesystem::create_directory(m_folder / "sub");
    struct Case {
        std::string target;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {(m_folder / "Base").string(), "it is the client register itself"},
        {(m_folder.path() / "sub" / ".." / "Base").string(), "it is the client register itself"},
        {(m_folder / "link.csv").string(), "it is a symbolic link"},
        {(m_folder / "sub").string(), "it is a folder"},
        {"/dev/null", "not a regular file"},
    };
    for (const char* action : {"export", "backup"}) {
        for (const Case& one : cases) {
            const Outcome run = Cli({"clients", action, one.target});
            EXPECT_EQ(run.code, 2) << action << " " << one.target;
            EXPECT_EQ(run.err, "The file " + one.target +
                                   " cannot be written: " + run.err.substr(run.err.find(": ") + 2));
            EXPECT_NE(run.err.find(one.reason), std::string::npos) << run.err;
        }
    }
    EXPECT_EQ(Contents(m_folder / "Base"), base);
    EXPECT_EQ(Contents(m_folder / "kept.csv"), "kept");
    EXPECT_TRUE(std::filesystem::is_empty(m_folder / "sub"));
}

TEST_F(CliRegisterSafety, APdfIsNeverWrittenOverTheRegister) {
    AddClients();
    const std::string base = Contents(m_folder / "Base");
    CliContext context = Plain();
    int jobsRun = 0;
    context.writePdf = [&jobsRun](const std::filesystem::path&,
                                  const std::function<void(PrintDevice&)>&) { ++jobsRun; };
    const std::string target = (m_folder / "Base").string();
    const std::vector<std::vector<std::string>> commands = {
        {"print", "--name", "RAM", "--dob", "05/08/1975", "--select", "Lucky", "--pdf", target},
        {"print-days", "--kind", "general", "--name", "RAM", "--dob", "05/08/1975", "--dates",
         "01/01/2027", "--pdf", target},
        {"print-match", "--male-name", "RAM", "--male", "05/08/1975", "--female-name", "SITA",
         "--female", "09/08/1980", "--pdf", target},
        {"letters", "--month", "8", "--pdf", target},
    };
    for (const auto& command : commands) {
        const Outcome run = Cli(command, context);
        EXPECT_EQ(run.code, 2) << command[0];
        EXPECT_NE(run.err.find("it is the client register itself"), std::string::npos) << run.err;
    }
    EXPECT_EQ(jobsRun, 0);
    EXPECT_EQ(Contents(m_folder / "Base"), base);
}

TEST_F(CliRegisterSafety, EditedReadingsOfARegisterWithAPassphraseNeedIt) {
    AddClients();
    ASSERT_EQ(Cli({"store", "passphrase"}, Answering({"blue lotus 42", "blue lotus 42"})).code, 0);
    m_folder.Write("reading.txt", "My own words.\n");
    const std::vector<std::string> set = {"texts", "set",    "Gn1.TXT",
                                          "GN13E", "--from", (m_folder / "reading.txt").string()};
    EXPECT_EQ(Cli(set).code, 2); // without the passphrase the register stays shut
    setenv("ORI9_PASSPHRASE", "blue lotus 42", 1);
    const Outcome saved = Cli(set);
    const Outcome shown = Cli({"texts", "show", "Gn1.TXT", "GN13E"});
    unsetenv("ORI9_PASSPHRASE");
    ASSERT_EQ(saved.code, 0) << saved.err;
    ASSERT_EQ(shown.code, 0) << shown.err;
    const nlohmann::json reading = nlohmann::json::parse(shown.out);
    EXPECT_EQ(reading["lines"], nlohmann::json::array({"My own words."})) << shown.out;
    EXPECT_EQ(reading["edited"], true);
}

TEST_F(CliRegisterSafety, AnExportThatCannotBeWrittenFailsAndKeepsTheEarlierFile) {
    AddClients();
    const std::string earlier = "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
    m_folder.Write("clients.csv", earlier);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 20; // smaller than the export, as on a full disk
    setrlimit(RLIMIT_FSIZE, &tiny);
    const Outcome run = Cli({"clients", "export", (m_folder / "clients.csv").string()});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot be written: File too large"), std::string::npos) << run.err;
    EXPECT_EQ(Contents(m_folder / "clients.csv"), earlier);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Base", "clients.csv"}));
}

TEST_F(CliRegisterSafety, APassphraseIsSetChangedAndRemovedAndIsThenNeededToOpen) {
    AddClients();
    const Outcome set = Cli({"store", "passphrase"}, Answering({"blue lotus 42", "blue lotus 42"}));
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(nlohmann::json::parse(set.out)["passphrase"], "set");
    EXPECT_EQ(nlohmann::json::parse(set.out)["store"], (m_folder / "Base").string());

    const Outcome without = Cli({"clients", "list"});
    EXPECT_EQ(without.code, 2);
    EXPECT_NE(without.err.find("ORI9_PASSPHRASE"), std::string::npos) << without.err;
    CliContext wrong = Plain();
    wrong.passphrase = "red lotus";
    const Outcome wrongRun = Cli({"clients", "list"}, wrong);
    EXPECT_EQ(wrongRun.code, 2);
    EXPECT_EQ(wrongRun.err, "The passphrase in ORI9_PASSPHRASE does not open the client register " +
                                (m_folder / "Base").string() + " (or the file is damaged)\n");
    CliContext right = Plain();
    right.passphrase = "blue lotus 42";
    const std::vector<std::string> both = {"RAM", "SITA"};
    EXPECT_EQ(ListedNames(Cli({"clients", "list"}, right)), both);
    // Asked on the terminal: a wrong answer, then the right one.
    EXPECT_EQ(ListedNames(Cli({"clients", "list"}, Answering({"nope", "blue lotus 42"}))), both);

    // Two different entries, or an empty one, change nothing.
    CliContext changing = Answering({"one", "two"});
    changing.passphrase = "blue lotus 42";
    EXPECT_EQ(Cli({"store", "passphrase"}, changing).err,
              "The two passphrases differ; nothing was changed\n");
    changing = Answering({"", ""});
    changing.passphrase = "blue lotus 42";
    EXPECT_EQ(Cli({"store", "passphrase"}, changing).code, 2);
    EXPECT_EQ(Cli({"clients", "list"}, right).code, 0);

    const Outcome removed = Cli({"store", "passphrase", "--remove"}, right);
    ASSERT_EQ(removed.code, 0) << removed.err;
    EXPECT_EQ(nlohmann::json::parse(removed.out)["passphrase"], "removed");
    EXPECT_EQ(ListedNames(Cli({"clients", "list"})), both);
}

// An empty passphrase is none: a register without one opens, one with a passphrase asks.
TEST_F(CliRegisterSafety, AnEmptyPassphraseCountsAsNone) {
    AddClients();
    CliContext empty = Plain();
    empty.passphrase = "";
    const Outcome listed = Cli({"clients", "list"}, empty);
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(nlohmann::json::parse(listed.out)["clients"].size(), 2u);

    ASSERT_EQ(Cli({"store", "passphrase"}, Answering({"blue lotus 42", "blue lotus 42"})).code, 0);
    const Outcome locked = Cli({"clients", "list"}, empty);
    EXPECT_EQ(locked.code, 2);
    EXPECT_EQ(locked.err, "The client register " + (m_folder / "Base").string() +
                              " is protected by a passphrase that was not given (set "
                              "ORI9_PASSPHRASE), or the file is damaged\n");
}

TEST_F(CliRegisterSafety, TheCheckListsSharedNumbersAndAddedClientsTakeTheNextFreeOne) {
    // An import keeps numbers apart now; typed numbers can still be given twice.
    for (const auto& [name, ref] : std::vector<std::pair<std::string, std::string>>{
             {"A", "4"}, {"B", "4"}, {"C", "999999999"}}) {
        ASSERT_EQ(Cli({"clients", "add", "--name", name, "--dob", "05/08/1975", "--add1", "X",
                       "--add3", "Y", "--ref", ref})
                      .code,
                  0);
    }
    EXPECT_EQ(Cli({"clients", "check"}).out,
              "{\"integrity\":\"ok\",\"shared_numbers\":[{\"ref_no\":4,\"clients\":2}],"
              "\"orphans\":0}\n");
    const Outcome added =
        Cli({"clients", "add", "--name", "D", "--dob", "05/08/1975", "--add1", "X", "--add3", "Y"});
    ASSERT_EQ(added.code, 0) << added.err;
    EXPECT_EQ(nlohmann::json::parse(added.out)["ref_no"], 1) << added.out;
}

} // namespace
} // namespace ori9
