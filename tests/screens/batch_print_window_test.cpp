/*
 * Drives the batch print window through its widgets, over a real ClientStore kept in a temporary
 * folder with a letterhead. Each test adds clients before Open, so the window counts them. It then
 * types an output folder, clicks start, and waits with QTRY_VERIFY until Idle holds. The checks
 * look at the PDF files written, the progress bar, the status label and the messages the fake
 * services collect. Cancelling, restarting, and folders or files that cannot be written each end
 * in a stated status, with no temporary file left behind.
 */
#include "records/ui/batch_print_window.h"
#include "store/client_store.h"
#include "support/pdf_words.h"
#include "support/qt_app.h"
#include "support/temp_folder.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace ori9 {
namespace {

// The names of the files in a folder, hidden ones (a temporary file) included.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A PDF written to its end: the header at the start and the end-of-file mark at the end.
bool WholePdf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

class BatchPrintWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // The letterhead is written when the store is made, before any test adds clients.
    explicit BatchPrintWindowTest() {
        store = std::make_unique<ClientStore>(storeFolder.path() / "Base");
        store->WriteLetterhead({"SHRI GANESH", "MALL ROAD", "DELHI", "PHONE 123", "F1", "F2"});
    }

    // The names repeat every four references: 1 is SITA, 2 is GITA DEVI, 3 is MOHAN LAL, 4 is RAM
    // KUMAR. This gives the expected names such as 0001-SITA.pdf. The dates are spread out too, so
    // reference 1 is born on 2/2/1951.
    void AddClients(int count) {
        std::vector<ClientRecord> records;
        const char* names[] = {"RAM KUMAR", "SITA", "GITA DEVI", "MOHAN LAL"};
        for (int i = 1; i <= count; ++i) {
            records.push_back({i, names[i % 4], Date{1 + i % 28, 1 + i % 12, 1950 + i % 50},
                               Date{1, 1, 2026}, "A", "", "B"});
        }
        store->AppendAll(records);
    }

    // The language function always answers English. The window's language box is what the tests
    // change.
    void Open() {
        window = std::make_unique<BatchPrintWindow>(
            fakes.services(), *store, [] { return Language::English; },
            QString::fromStdString((output.path() / "start").string()));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Ctrl+A then Backspace clears whatever folder the field held before the new path is typed.
    void TypeFolder(const std::filesystem::path& folder) {
        auto* field = Child<QLineEdit>(*window, "folderText");
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromStdString(folder.string()));
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(*window, button), Qt::LeftButton);
    }
    // Both tests are needed: the batch has stopped running, and the start button has been enabled
    // again.
    bool Idle() {
        return !window->Running() && Child<QPushButton>(*window, "startButton")->isEnabled();
    }
    QProgressBar* Bar() { return Child<QProgressBar>(*window, "progressBar"); }
    QString Status() { return Child<QLabel>(*window, "statusLabel")->text(); }

    TempFolder storeFolder;
    TempFolder output;
    TestServices fakes;
    std::unique_ptr<ClientStore> store;
    std::unique_ptr<BatchPrintWindow> window;
};

TEST_F(BatchPrintWindowTest, PrintsEveryClientIntoTheFolderWithTheBarFollowing) {
    AddClients(6);
    Open();
    const std::filesystem::path folder = output.path() / "reports";
    TypeFolder(folder);
    Click("startButton");
    EXPECT_FALSE(Child<QPushButton>(*window, "startButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 120000);
    EXPECT_EQ(Bar()->maximum(), 6);
    EXPECT_EQ(Bar()->value(), 6);
    // Each file is named by a four-digit reference and the client's name, with spaces turned into
    // dashes.
    EXPECT_EQ(FilesIn(folder),
              (std::set<std::string>{"0001-SITA.pdf", "0002-GITA-DEVI.pdf", "0003-MOHAN-LAL.pdf",
                                     "0004-RAM-KUMAR.pdf", "0005-SITA.pdf", "0006-GITA-DEVI.pdf"}));
    for (const std::string& name : FilesIn(folder)) {
        EXPECT_TRUE(WholePdf(folder / name)) << name;
    }
    EXPECT_TRUE(Status().startsWith("6 clients printed")) << Status().toStdString();
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(BatchPrintWindowTest, CancelStartsNoNewClientAndKeepsTheFinishedOnesWhole) {
    AddClients(120);
    Open();
    const std::filesystem::path folder = output.path() / "cancelled";
    TypeFolder(folder);
    Click("startButton");
    // Cancel is clicked straight after start, with 120 clients queued, so it lands in the middle
    // of the batch.
    Click("cancelButton"); // the window answers while the workers print
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 120000);
    const std::set<std::string> files = FilesIn(folder);
    EXPECT_LT(files.size(), 120u);
    // The bar counts only the clients whose files were finished, which equals the number of whole
    // PDFs on disk.
    EXPECT_EQ(Bar()->value(), static_cast<int>(files.size()));
    for (const std::string& name : files) {
        EXPECT_FALSE(name.starts_with(".")) << "a temporary file was left: " << name;
        EXPECT_TRUE(WholePdf(folder / name)) << name;
    }
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Cancelled: %1 of 120").arg(files.size())))
        << Status().toStdString();
    // Started again, the batch prints them all.
    Click("startButton");
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 300000);
    EXPECT_EQ(FilesIn(folder).size(), 120u);
}

TEST_F(BatchPrintWindowTest, ShowsHowManyClientsBeforeStart) {
    AddClients(6);
    Open();
    EXPECT_EQ(Bar()->text(), "0 / 6");
}

TEST_F(BatchPrintWindowTest, PrintsInTheChosenLanguageWithTheTickedSectionsOnly) {
    AddClients(1);
    Open();
    // Every section but the periods at first, in English: the whole report.
    const std::filesystem::path english = output.path() / "english";
    TypeFolder(english);
    Click("startButton");
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 120000);
    const PdfWords whole = ReadPdfWords(english / "0001-SITA.pdf");
    ASSERT_GT(whole.pages, 2);

    // Hindi, and only the lucky number.
    auto* language = Child<QComboBox>(*window, "languageBox");
    language->setFocus(Qt::TabFocusReason);
    QTest::keyClick(language, Qt::Key_Down);
    ASSERT_EQ(language->currentText(), "Hindi");
    // Every box but sectionBox2 is unticked. The click at x 6 lands on the tick box itself rather
    // than its label.
    for (const char* box : {"sectionBox1", "sectionBox3", "sectionBox4", "sectionBox5",
                            "sectionBox6", "sectionBox7", "sectionBox8", "sectionBox9"}) {
        auto* tick = Child<QCheckBox>(*window, box);
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        ASSERT_FALSE(tick->isChecked()) << box;
    }
    const std::filesystem::path hindi = output.path() / "hindi";
    TypeFolder(hindi);
    Click("startButton");
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 120000);
    const PdfWords lucky = ReadPdfWords(hindi / "0001-SITA.pdf");
    // The Hindi report with a single section fits on one page, while the English report of every
    // section ran past two pages.
    EXPECT_EQ(lucky.pages, 1);
    const auto devanagari = [](const PdfWords& pdf) {
        return std::count_if(pdf.words.begin(), pdf.words.end(), [](const PdfWord& word) {
            return word.text.find("\xE0\xA4") != std::string::npos; // U+0900 to U+093F
        });
    };
    EXPECT_GT(devanagari(lucky), 5);
    EXPECT_EQ(devanagari(whole), 0);

    // Nothing ticked: nothing starts.
    auto* only = Child<QCheckBox>(*window, "sectionBox2");
    // Unticking the last ticked section leaves none, so start refuses and shows the message.
    QTest::mouseClick(only, Qt::LeftButton, {}, QPoint(6, only->height() / 2));
    Click("startButton");
    EXPECT_FALSE(window->Running());
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Tick at least one section to print."});
}

TEST_F(BatchPrintWindowTest, AFolderThatCannotBeMadeIsToldAndNothingStarts) {
    AddClients(2);
    Open();
    // An ordinary file named "file" makes a folder below it impossible to create.
    output.Write("file", "");
    TypeFolder(output.path() / "file" / "below");
    Click("startButton");
    EXPECT_FALSE(window->Running());
    ASSERT_EQ(fakes.messages.texts().size(), 1);
    EXPECT_TRUE(fakes.messages.texts()[0].contains("cannot be made"));
}

TEST_F(BatchPrintWindowTest, AFileThatCannotBeWrittenStopsTheBatchAndIsTold) {
    AddClients(30);
    Open();
    const std::filesystem::path folder = output.path() / "blocked";
    // A folder with client 4's PDF name blocks that one write. The batch stops, and the message
    // names the file.
    std::filesystem::create_directories(folder / "0004-RAM-KUMAR.pdf"); // a folder in the way
    TypeFolder(folder);
    Click("startButton");
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 120000);
    EXPECT_TRUE(Status().startsWith("Stopped:")) << Status().toStdString();
    ASSERT_EQ(fakes.messages.texts().size(), 1);
    EXPECT_TRUE(fakes.messages.texts()[0].contains("0004-RAM-KUMAR.pdf"))
        << fakes.messages.texts()[0].toStdString();
    const std::set<std::string> files = FilesIn(folder);
    // The blocking folder is itself one of the entries, so 29 PDFs plus that folder still stay
    // under 31.
    EXPECT_LT(files.size(), 31u);
    for (const std::string& name : files) {
        EXPECT_FALSE(name.starts_with(".")) << name;
    }
}

// A report's place holding a file of another kind (an export of clients) keeps that file.
TEST_F(BatchPrintWindowTest, AFileOfAnotherKindInTheWayIsKeptAndTheBatchStopsWithTheReason) {
    AddClients(6);
    Open();
    const std::filesystem::path folder = output.path() / "reports";
    std::filesystem::create_directories(folder);
    // The file in the way holds a CSV header rather than a PDF. Its bytes must come back unchanged
    // afterwards.
    const std::string csv = "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
    std::ofstream(folder / "0004-RAM-KUMAR.pdf", std::ios::binary) << csv;
    TypeFolder(folder);
    Click("startButton");
    QTRY_VERIFY_WITH_TIMEOUT(Idle(), 120000);
    EXPECT_TRUE(Status().startsWith("Stopped:")) << Status().toStdString();
    ASSERT_EQ(fakes.messages.texts().size(), 1);
    // rfind starting at position 0 returns 0 only when the message begins with the expected text.
    EXPECT_EQ(fakes.messages.texts()[0].toStdString().rfind(
                  "The PDF file " + (folder / "0004-RAM-KUMAR.pdf").string() +
                      " cannot be written: it is not a PDF file",
                  0),
              0u)
        << fakes.messages.texts()[0].toStdString();
    std::ifstream in(folder / "0004-RAM-KUMAR.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), csv);
}

} // namespace
} // namespace ori9
