/*
 * Runs the batch command on clients files written into temporary folders. Each test checks the
 * JSON of written files and failed rows on standard output, the progress and summary lines on
 * standard error, the exit code and the reports left in the out folder. Reports go through a
 * writer that keeps only the printed text, so the files can be searched and compared, and RunBatch
 * builds each command line. The tests cover file naming, repeated names, bad rows and options,
 * equal results for any number of workers, and a file that cannot be written stopping the batch.
 */
#include "cli/cli_batch.h"
#include "core/io_error.h"
#include "print/print_device.h"
#include "support/cli_json.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace ori9 {
namespace {

const std::string kHeader = "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";

// Runs the print job on a device that keeps only the printed texts, and writes them into
// the file, so that each client's file shows whose report it holds.
void WriteTexts(const std::filesystem::path& file, const std::function<void(PrintDevice&)>& job) {
    // Only Print keeps anything, one line per call. Fonts, decorations, line ends and page ends
    // are dropped, so each written file is plain text in which a test can look for a client's name
    // or date.
    class TextDevice final : public PrintDevice {
      public:
        std::string texts;
        void SetFont(const PrintFont&) override {}
        void Print(int, std::string_view text) override { (texts += text) += '\n'; }
        void Decorate(Decoration, int) override {}
        void EndLine() override {}
        void NewPage() override {}
        void EndDocument() override {}
    } device;
    job(device);
    std::ofstream out(file, std::ios::binary);
    out << device.texts;
    // A failed write throws an IoError naming the file, so a write failure reaches the batch in
    // the form any writer's failure does.
    if (!out) {
        throw IoError(IoError::Kind::Failed, file,
                      "The file " + file.string() + " cannot be written");
    }
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the CSV as clients.csv and runs batch with its output in the out subfolder. It adds
// --select Lucky unless the caller gives its own --select, and the writer, which defaults to
// WriteTexts, is handed to ShippedContext as given.
CliRun RunBatch(const TempFolder& folder, const std::string& csv,
                std::vector<std::string> more = {}, PdfWriter writer = WriteTexts) {
    folder.Write("clients.csv", csv);
    std::vector<std::string> args = {"batch", "--clients", (folder.path() / "clients.csv").string(),
                                     "--out", (folder.path() / "out").string()};
    // Only the caller's extra arguments are searched, since the fixed ones never hold --select.
    if (std::find(more.begin(), more.end(), "--select") == more.end()) {
        more.insert(more.end(), {"--select", "Lucky"});
    }
    args.insert(args.end(), more.begin(), more.end());
    return RunCliWith(args, ShippedContext(std::move(writer)));
}

// The main screen's message for a name it refuses, as ori9-cli person tells it.
std::string NameMessage(const std::string& name) {
    std::string err =
        RunCliWith({"person", "--name", name, "--dob", "01/01/1990"}, ShippedContext()).err;
    // Only the first line of the error is kept, as that is the text the batch gives as a row's
    // reason.
    return err.substr(0, err.find('\n'));
}

TEST(CliBatch, WritesOneReportPerClientAndListsTheRowsItCouldNotPrint) {
    const TempFolder folder;
    const CliRun run = RunBatch(folder,
                                kHeader + "7,RAM KUMAR,11/11/1999,01/01/2026,A,,B\r\n"
                                          "8,SITA,31/02/1999,01/01/2026,A,,B\r\n"
                                          "9,R-M,01/01/1990,01/01/2026,A,,B\r\n"
                                          "12345,GITA DEVI,05/08/1975,01/01/2026,A,,B\r\n",
                                {"--jobs", "1"});
    const std::string dateError = "D_O_B is not a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)";
    // The batch must give the reason the single person command gives for the same name, so the
    // expected text is taken from that command.
    const std::string nameError = NameMessage("R-M");
    ASSERT_FALSE(nameError.empty());
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "{\"written\":[\"0007-RAM-KUMAR.pdf\",\"12345-GITA-DEVI.pdf\"],"
                       "\"failed\":[{\"line\":3,\"reason\":\"" +
                           dateError + "\"},{\"line\":4,\"reason\":\"" + nameError + "\"}]}\n");
    const std::filesystem::path out = folder.path() / "out";
    EXPECT_NE(ReadText(out / "0007-RAM-KUMAR.pdf").find("Name:  RAM KUMAR"), std::string::npos);
    EXPECT_NE(ReadText(out / "12345-GITA-DEVI.pdf").find("Name:  GITA DEVI"), std::string::npos);
    // Refused rows leave no file, so the out folder holds exactly the two reports.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
    // One progress line per client as it is done (one at a time here), then the summary.
    EXPECT_EQ(run.err, "[1/4] line 2: 0007-RAM-KUMAR.pdf\n"
                       "[2/4] line 3: not printed: " +
                           dateError + "\n[3/4] line 4: not printed: " + nameError +
                           "\n[4/4] line 5: 12345-GITA-DEVI.pdf\n"
                           "2 of 4 clients were not printed\n");
}

// With every row printed the exit code is 0. The --lang and --select given once on the command
// line must reach the report, shown here by the title page text.
TEST(CliBatch, AllPrintedIsSuccessAndTheOptionsReachEveryReport) {
    const TempFolder folder;
    const CliRun run = RunBatch(folder, kHeader + "1,RAM,11/11/1999,01/01/2026,A,,B\r\n",
                                {"--lang", "Hindi", "--select", "Title,Lucky"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "{\"written\":[\"0001-RAM.pdf\"],\"failed\":[]}\n");
    const std::string texts = ReadText(folder.path() / "out" / "0001-RAM.pdf");
    EXPECT_NE(texts.find("ORI-9"), std::string::npos); // the title page
}

// All three names clean to RAM under reference 3, so the first takes the plain file name and the
// next two get -2 and -3.
TEST(CliBatch, TwoClientsOfTheSameNumberAndNameKeepTheirOwnFiles) {
    const TempFolder folder;
    const CliRun run = RunBatch(folder, kHeader + "3,RAM,11/11/1999,01/01/2026,A,,B\r\n"
                                                  "3,RAM,12/12/1999,01/01/2026,A,,B\r\n"
                                                  "3,RAM.,13/12/1999,01/01/2026,A,,B\r\n");
    ASSERT_EQ(run.code, 0) << run.err;
    // "RAM." is a file name already taken twice.
    EXPECT_EQ(run.out, "{\"written\":[\"0003-RAM.pdf\",\"0003-RAM-2.pdf\",\"0003-RAM-3.pdf\"],"
                       "\"failed\":[]}\n");
    // The -2 file holds the second row, born 12/12/1999, so the suffixes follow the order of the
    // rows.
    EXPECT_NE(ReadText(folder.path() / "out" / "0003-RAM-2.pdf").find("12/12/1999"),
              std::string::npos);
}

// The reference is padded to at least four digits, and each run of characters other than ASCII
// letters and digits becomes one hyphen, with none at the ends. So ../../etc/passwd gives a plain
// file name, the byte 0xC9 splits CAF from O, and a name of dots leaves only the number.
TEST(CliBatch, FileNamesKeepLettersAndDigitsOnly) {
    const struct {
        long long refNo;
        std::string name;
        std::string file;
    } cases[] = {
        {7, "RAM KUMAR", "0007-RAM-KUMAR.pdf"},
        {123456789, "ram  kumar ", "123456789-ram-kumar.pdf"},
        {1, "../../etc/passwd", "0001-etc-passwd.pdf"},
        {2, "CAF\xC9 O'NEIL", "0002-CAF-O-NEIL.pdf"},
        {3, "...", "0003.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BatchFileName(c.refNo, c.name), c.file) << c.name;
    }
}

// Option values the command does not know (Luck, Tamil) give exit 1. Exit 2 comes from what stops
// the run itself: no writer, an unreadable clients file, an out path that is a file, or a wrong
// header.
TEST(CliBatch, RefusesWhatCannotRunAtAll) {
    const TempFolder folder;
    const std::string good = kHeader + "1,RAM,11/11/1999,01/01/2026,A,,B\r\n";
    EXPECT_EQ(RunBatch(folder, good, {}, nullptr).code, 2); // built without Qt
    EXPECT_EQ(RunBatch(folder, good, {"--select", "Luck"}).code, 1);
    EXPECT_EQ(RunBatch(folder, good, {"--lang", "Tamil"}).code, 1);
    const CliRun missing = RunCliWith({"batch", "--clients", (folder.path() / "none.csv").string(),
                                       "--select", "Lucky", "--out", folder.path().string()},
                                      ShippedContext(WriteTexts));
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos);
    // Makes an ordinary file where the out folder should go.
    folder.Write("file", "");
    const CliRun notFolder =
        RunCliWith({"batch", "--clients", (folder.path() / "clients.csv").string(), "--select",
                    "Lucky", "--out", (folder.path() / "file").string()},
                   ShippedContext(WriteTexts));
    EXPECT_EQ(notFolder.code, 2);
    EXPECT_NE(notFolder.err.find("cannot be made"), std::string::npos);
    const CliRun header = RunBatch(folder, "NAME,DOB\r\nRAM,11/11/1999\r\n");
    EXPECT_EQ(header.code, 2);
    const auto refused = OutJson(header);
    EXPECT_TRUE(refused["written"].empty());
    ASSERT_EQ(refused["failed"].size(), 1u) << header.out;
    EXPECT_EQ(refused["failed"][0]["line"], 1);
    // rfind from position 0 returning 0 tests whether the reason starts with that text.
    EXPECT_EQ(refused["failed"][0]["reason"].get<std::string>().rfind("the header must be", 0), 0u)
        << header.out;
}

// Progress lines without their counters ("[3/12] "), which follow the order of finishing.
std::multiset<std::string> ProgressLines(const std::string& err) {
    std::multiset<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        // Lines starting with [ lose everything up to "] ", and the summary line is kept whole.
        // The multiset keeps repeated lines and ignores their order.
        lines.insert(line.starts_with("[") ? line.substr(line.find("] ") + 2) : line);
    }
    return lines;
}

// Maps each file name in the folder to its contents. Comparing two maps then checks names and
// texts together, whatever order the folder lists them in.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadText(entry.path());
    }
    return files;
}

// Twelve clients: good ones, a bad date, a refused name and names taken twice.
std::string TwelveClients() {
    // By line: 2 is written, 3 has a bad date, 4 is 0003-RAM, 5 has a refused name, 6 is
    // 0003-RAM-2, 8 is a valid 29 February of a leap year, and 10 gives 0003-RAM-3. That makes ten
    // reports in all.
    return kHeader + "7,RAM KUMAR,11/11/1999,01/01/2026,A,,B\r\n"
                     "8,SITA,31/02/1999,01/01/2026,A,,B\r\n"
                     "3,RAM,11/11/1999,01/01/2026,A,,B\r\n"
                     "9,R-M,01/01/1990,01/01/2026,A,,B\r\n"
                     "3,RAM,12/12/1999,01/01/2026,A,,B\r\n"
                     "12345,GITA DEVI,05/08/1975,01/01/2026,A,,B\r\n"
                     "10,MOHAN LAL,29/02/1992,01/01/2026,A,,B\r\n"
                     "11,RADHA,31/12/1960,01/01/2026,A,,B\r\n"
                     "3,RAM.,13/12/1999,01/01/2026,A,,B\r\n"
                     "12,KAVITA RAO,01/01/2000,01/01/2026,A,,B\r\n"
                     "13,ARJUN,15/08/1975,01/01/2026,A,,B\r\n"
                     "14,VIKRAM SETH,09/09/1999,01/01/2026,A,,B\r\n";
}

// The one-worker run is the reference. With 4, 3 and 16 workers (more workers than rows) the run
// must give the same exit code, the same JSON, the same progress lines apart from their counters,
// and equal files.
TEST(CliBatch, ManyWorkersGiveWhatOneGives) {
    const TempFolder one;
    const CliRun alone = RunBatch(one, TwelveClients(), {"--jobs", "1", "--select", "Title,Lucky"});
    EXPECT_EQ(alone.code, 2); // two rows are not printed
    const auto expected = FilesIn(one.path() / "out");
    ASSERT_EQ(expected.size(), 10u);
    for (const char* jobs : {"4", "3", "16"}) {
        const TempFolder many;
        const CliRun run =
            RunBatch(many, TwelveClients(), {"--jobs", jobs, "--select", "Title,Lucky"});
        EXPECT_EQ(run.code, alone.code) << jobs;
        EXPECT_EQ(run.out, alone.out) << jobs;
        EXPECT_EQ(ProgressLines(run.err), ProgressLines(alone.err)) << jobs;
        EXPECT_EQ(FilesIn(many.path() / "out"), expected) << jobs;
    }
}

// A writer that cannot write the file of one client (as a full disk or a folder in the
// way would), and keeps no partial file; every other file is written as usual.
PdfWriter RefusingOne(const std::string& refused) {
    return [refused](const std::filesystem::path& file,
                     const std::function<void(PrintDevice&)>& job) {
        // Only the file name is compared, so the refusal holds whatever out folder the run uses.
        if (file.filename() == refused) {
            throw IoError(IoError::Kind::Failed, file,
                          "The PDF file " + file.string() + " cannot be written: No space left");
        }
        WriteTexts(file, job);
    };
}

TEST(CliBatch, AFileThatCannotBeWrittenStopsTheBatchWithTheClientsBeforeIt) {
    for (const char* jobs : {"1", "2", "4"}) {
        const TempFolder folder;
        const CliRun run =
            RunBatch(folder, TwelveClients(), {"--jobs", jobs}, RefusingOne("12345-GITA-DEVI.pdf"));
        EXPECT_EQ(run.code, 2) << jobs;
        // The rows before it, as printed; nothing of the rows after it.
        EXPECT_EQ(run.out, "{\"written\":[\"0007-RAM-KUMAR.pdf\",\"0003-RAM.pdf\","
                           "\"0003-RAM-2.pdf\"],\"failed\":[{\"line\":3,\"reason\":\"D_O_B is not "
                           "a date (dd/mm/yyyy or mm/dd/yy hh:mm:ss)\"},{\"line\":5,\"reason\":\"" +
                               NameMessage("R-M") + "\"}]}\n")
            << jobs;
        const auto files = FilesIn(folder.path() / "out");
        EXPECT_EQ(files.size(), 3u) << jobs;
        // The -2 name still goes to the second RAM row, born 12/12/1999.
        EXPECT_NE(files.at("0003-RAM-2.pdf").find("12/12/1999"), std::string::npos) << jobs;
        // Told as a single print tells it: the writer's message on a line of its own.
        EXPECT_NE(run.err.find("\nThe PDF file " +
                               (folder.path() / "out" / "12345-GITA-DEVI.pdf").string() +
                               " cannot be written: No space left\nThe batch stopped at line 7: "
                               "3 of 12 clients were printed\n"),
                  std::string::npos)
            << run.err;
    }
}

// Zero, negative, text, empty, trailing text, a fraction and a very large number are each refused
// with exit 1 and an error naming --jobs. No out folder is made, so the check comes before the
// folder is created.
TEST(CliBatch, JobsIsAWholeNumberFromOne) {
    const std::string good = kHeader + "1,RAM,11/11/1999,01/01/2026,A,,B\r\n";
    for (const char* bad : {"0", "-1", "two", "", "2x", "1.5", "99999999999"}) {
        const TempFolder folder;
        const CliRun run = RunBatch(folder, good, {"--jobs", bad});
        EXPECT_EQ(run.code, 1) << bad;
        EXPECT_NE(run.err.find("--jobs"), std::string::npos) << bad;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "out")) << bad;
    }
    const TempFolder folder;
    // The same file with two workers succeeds, so the refusals above come from the value alone.
    EXPECT_EQ(RunBatch(folder, good, {"--jobs", "2"}).code, 0);
}

} // namespace
} // namespace ori9
