// Every file ori9-cli writes goes through the program's one writer: beside the target and
// renamed, never over a register's file (of this folder or another), a file of another kind,
// a folder or a device. And every file it reads is a regular file.
#include "cli/cli.h"
#include "core/safe_file_writer.h"
#include "print/print_device.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace ori9 {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PDF writer of ori9-cli without the fonts: the printed texts, written as the real one
// writes its file (a PDF, through the one file writer).
void WritePdfOfTexts(const fs::path& file, const std::function<void(PrintDevice&)>& job) {
    class TextDevice final : public PrintDevice {
      public:
        std::string texts = "%PDF-1.5\n";
        void SetFont(const PrintFont&) override {}
        void Print(int, std::string_view text) override { (texts += text) += '\n'; }
        void Decorate(Decoration, int) override {}
        void EndLine() override {}
        void NewPage() override {}
        void EndDocument() override {}
    } device;
    job(device);
    WriteFileSafely(file, FileKind::Pdf, device.texts);
}

class CliOutputFiles : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"RAM", "SITA"}) {
            ASSERT_EQ(Cli({"clients", "add", "--name", name, "--dob", "05/08/1975", "--add1", "A",
                           "--add3", "C"})
                          .code,
                      0);
        }
        m_store.Write("reading.txt", "My own words.\n");
        ASSERT_EQ(
            Cli({"texts", "set", "Gn1.TXT", "GN13E", "--from", (m_store / "reading.txt").string()})
                .code,
            0);
        ASSERT_EQ(Cli({"clients", "add", "--name", "GITA", "--dob", "05/08/1975", "--add1", "A",
                       "--add3", "C"},
                      m_other.path())
                      .code,
                  0);
    }

    CliRun Cli(std::vector<std::string> args, const fs::path& store) const {
        args.push_back("--store");
        args.push_back(store.string());
        return RunCliWith(args, ShippedContext(WritePdfOfTexts));
    }
    CliRun Cli(std::vector<std::string> args) const { return Cli(std::move(args), m_store.path()); }

    // The names of the clients of a register, as clients list gives them.
    std::vector<std::string> Clients(const fs::path& store) const {
        const CliRun run = Cli({"clients", "list"}, store);
        EXPECT_EQ(run.code, 0) << run.err;
        const json listed = json::parse(run.out);
        std::vector<std::string> names;
        for (const json& client : listed["clients"]) {
            names.push_back(client["name"]);
        }
        return names;
    }

    TempFolder m_store;
    TempFolder m_other; // another folder's register
};

// The command that writes `target`, one per kind of file.
std::vector<std::string> Writing(const std::string& command, const fs::path& target) {
    if (command == "pdf") {
        return {"print",    "--name", "RAM",   "--dob",        "05/08/1975",
                "--select", "Lucky",  "--pdf", target.string()};
    }
    if (command == "texts export") {
        return {"texts", "export", target.string()};
    }
    return {"clients", command, target.string()}; // export, backup
}

TEST_F(CliOutputFiles, NoCommandWritesOverARegisterOrAFileOfAnotherKind) {
    // Files of each kind, as the commands made them.
    const fs::path pdf = m_store / "report.pdf";
    const fs::path csv = m_store / "clients.csv";
    ASSERT_EQ(Cli(Writing("pdf", pdf)).code, 0);
    ASSERT_EQ(Cli(Writing("export", csv)).code, 0);
    fs::create_directory(m_store / "sub");

    const std::string itself = "it is the client register itself";
    const std::string named = "it is named as a file of a client register";
    struct Case {
        const char* command;
        fs::path target;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"texts export", m_store / "Base", itself},
        {"export", m_store / "Base", itself},
        {"backup", m_store / "Base", itself},
        {"pdf", m_store / "Base", itself},
        {"texts export", m_store / "Base-journal", named},
        {"pdf", m_store / "Base-wal", named},
        {"texts export", m_other / "Base", named},
        {"export", m_other / "Base", named},
        {"backup", m_other / "Base", named},
        {"pdf", m_other / "Base", named},
        {"export", pdf, "it is not an export of clients"},
        {"texts export", pdf, "it is not an export of edited readings"},
        {"backup", pdf, "it is not a backup of a client register"},
        {"pdf", csv, "it is not a PDF file"},
        {"texts export", csv, "it is not an export of edited readings"},
        {"backup", csv, "it is not a backup of a client register"},
        {"pdf", m_store / "sub", "it is a folder"},
        {"export", m_store / "sub", "it is a folder"},
        {"texts export", m_store / "sub", "it is a folder"},
        {"backup", m_store / "sub", "it is a folder"},
    };
    std::map<fs::path, std::string> before;
    for (const fs::path& file : {m_store / "Base", m_other / "Base", pdf, csv}) {
        before[file] = Contents(file);
    }
    for (const Case& one : cases) {
        const CliRun run = Cli(Writing(one.command, one.target));
        const std::string file = std::string(one.command) == "pdf" ? "The PDF file " : "The file ";
        EXPECT_EQ(run.code, 2) << one.command << " " << one.target;
        EXPECT_EQ(run.out, "") << one.command << " " << one.target;
        EXPECT_EQ(
            run.err.rfind(file + one.target.string() + " cannot be written: " + one.reason, 0), 0u)
            << one.command << " " << one.target << ": " << run.err;
    }
    for (const auto& [file, bytes] : before) {
        EXPECT_EQ(Contents(file), bytes) << file;
    }
    EXPECT_FALSE(fs::exists(m_store / "Base-journal"));
    EXPECT_FALSE(fs::exists(m_store / "Base-wal"));
    EXPECT_TRUE(fs::is_empty(m_store / "sub"));
    EXPECT_EQ(Clients(m_store.path()), (std::vector<std::string>{"RAM", "SITA"}));
    EXPECT_EQ(Clients(m_other.path()), std::vector<std::string>{"GITA"});
}

TEST_F(CliOutputFiles, EachCommandReplacesItsOwnEarlierFile) {
    for (int time = 0; time < 2; ++time) {
        const CliRun pdf = Cli(Writing("pdf", m_store / "report.pdf"));
        ASSERT_EQ(pdf.code, 0) << pdf.err;
        EXPECT_EQ(json::parse(pdf.out)["pdf"], (m_store / "report.pdf").string());
        const CliRun csv = Cli(Writing("export", m_store / "clients.csv"));
        ASSERT_EQ(csv.code, 0) << csv.err;
        EXPECT_EQ(json::parse(csv.out)["count"], 2);
        const CliRun texts = Cli(Writing("texts export", m_store / "readings.json"));
        ASSERT_EQ(texts.code, 0) << texts.err;
        EXPECT_EQ(json::parse(texts.out)["exported"], 1);
        const CliRun backup = Cli(Writing("backup", m_store / "monday.bak"));
        ASSERT_EQ(backup.code, 0) << backup.err;
        EXPECT_EQ(json::parse(backup.out)["backup"], (m_store / "monday.bak").string());
    }
    EXPECT_EQ(Contents(m_store / "report.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(json::parse(Contents(m_store / "readings.json"))["readings"][0]["lines"][0],
              "My own words.");
    EXPECT_EQ(Clients(m_store.path()), (std::vector<std::string>{"RAM", "SITA"}));
    // The backup is a register: in a folder of its own it lists the clients.
    TempFolder restored;
    fs::copy_file(m_store / "monday.bak", restored / "Base");
    EXPECT_EQ(Clients(restored.path()), (std::vector<std::string>{"RAM", "SITA"}));
    // An export of readings is private, as everything from the register is.
    struct stat info {};
    ASSERT_EQ(stat((m_store / "readings.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A FIFO would hold the command for ever: it is refused before it is opened. A writer on the
// other end (let go at the end in any case) gives an old reader something to finish on.
TEST_F(CliOutputFiles, AFifoIsNoFileToRead) {
    const fs::path fifo = m_store / "input";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::vector<std::string>> commands = {
        {"texts", "import", fifo.string()},
        {"texts", "set", "Gn1.TXT", "GN13E", "--from", fifo.string()},
        {"clients", "import", fifo.string()},
    };
    for (const auto& command : commands) {
        std::thread writer(
            [&fifo] { std::ofstream(fifo) << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"; });
        const CliRun run = Cli(command);
        // Lets the writer go whether or not the command opened the FIFO.
        const int release = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        writer.join();
        close(release);
        const std::string file = command.back();
        EXPECT_EQ(run.code, 2) << command[1] << " " << file;
        EXPECT_EQ(run.err, "The file " + file + " cannot be read: it is not a regular file\n")
            << command[1];
    }
    const CliRun shown = Cli({"texts", "show", "Gn1.TXT", "GN13E"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(json::parse(shown.out)["lines"], json::array({"My own words."}));
    EXPECT_EQ(Clients(m_store.path()), (std::vector<std::string>{"RAM", "SITA"}));
}

} // namespace
} // namespace ori9
