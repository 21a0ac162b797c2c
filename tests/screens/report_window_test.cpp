/*
 * Drives the report window through the main window's Show menu items and its preview button, then
 * reads back the caption and lines the window shows, and checks Print to File and the main-menu
 * key. The fixture writes each section of a temporary data folder as its key, a "text of KEY" line
 * and the key again, so a shown text line tells which section was read. Opening the report runs
 * its own event loop until the window closes, so OpenAndRead queues a zero-delay timer first. That
 * timer fires inside the loop, copies what is shown and presses the main menu button so the
 * opener's call returns.
 */
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "reports/screen_report.h"
#include "reports/ui/report_window.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screen_openers.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace ori9 {
namespace {

// A small data folder whose sections name their own key, so the window shows which
// reading it read and in which order.
class ReportFixture {
  public:
    // The Hindi lucky file is written by hand, not through Write, because its middle line is raw
    // text that the window must convert rather than a "text of" line;
    // HindiHeadingsAreShownInDevanagari checks what it becomes.
    ReportFixture() {
        Write("LNE.TXT", {"LKY46E", "LKY97E"});
        std::ofstream(m_dir.filePath("LNH.TXT").toStdString(), std::ios::binary)
            << "LKY46H\nSauBa\nLKY46H\n";
        Write("ALP.txt", {"ALPSE", "ALPRE"});
        Write("Gn1.TXT", {"GN11E"});
        Write("Gn2.TXT", {"GN21E"});
        Write("Gn3.TXT", {"GN31E"});
        Write("Mrn.TXT", {"MRN3E"});
        Write("REP.TXT", {"REP_1_4E"});
        Write("DMY.TXT", {"Y-5E"});
        // Sle.txt is created but left empty: the file exists and holds no section.
        Write("Sle.txt", {});
    }
    std::filesystem::path path() const { return m_dir.path().toStdString(); }

  private:
    // Each key becomes three lines, key, text, key; for example {"GN11E"} writes "GN11E\ntext of
    // GN11E\nGN11E\n". Binary mode keeps each "\n" as written on every platform.
    void Write(const char* name, std::initializer_list<const char*> keys) {
        std::ofstream file(m_dir.filePath(QString::fromLatin1(name)).toStdString(),
                           std::ios::binary);
        for (const char* key : keys) {
            file << key << "\ntext of " << key << "\n" << key << "\n";
        }
    }
    // QTemporaryDir removes the folder when the fixture is destroyed, so each test gets fresh
    // files.
    QTemporaryDir m_dir;
};

// The person of the sample, as the report window's caption names them.
const char* const kWhose = " — SURESH GUPTA, 19/03/1975";

class ReportWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // A new MainWindow for each test, so the remembered Show item and the screen's fields never
    // carry over between tests.
    void SetUp() override { window = std::make_unique<MainWindow>(fakes.services()); }

    // Opens the report the way the menu does and returns the window's caption and lines.
    std::pair<QString, QStringList> OpenAndRead(const std::function<void()>& open) {
        QString caption;
        QStringList lines;
        // The lambda holds references to caption and lines. That is why it has to run inside
        // open(), before OpenAndRead returns. If several report windows are visible, the last one
        // read wins.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* report = qobject_cast<ReportWindow*>(top);
                    report && report->isVisible()) {
                    caption = report->windowTitle();
                    lines = report->ShownLines();
                    // Closing through the main menu button ends the loop that open() waits in;
                    // without it the call would not return.
                    Child<QPushButton>(*report, "mainMenuButton")->click();
                }
            }
        });
        open();
        return {caption, lines};
    }

    // Declared before fakes because members are built in declaration order, and fakes is given the
    // folder's path when it is built.
    ReportFixture fixture;
    TestServices fakes{fixture.path()};
    std::unique_ptr<MainWindow> window;
};

TEST_F(ReportWindowTest, ShowMenuItemsOpenTheirReading) {
    const auto [caption, lines] = OpenAndRead([&] { window->Action("SShowmnu11")->trigger(); });
    EXPECT_EQ(caption, "Predictions for Lucky Number — SURESH GUPTA, 19/03/1975");
    // Two blank lines, the heading with lucky number 46, then the text of the LKY46E section, so
    // the English lucky file was read at key 46.
    EXPECT_EQ(lines, (QStringList{"  ", "  ", "      PREDICTIONS FOR YOUR LUCKY NUMBER   46",
                                  "   text of LKY46E"}));
    EXPECT_EQ(window->ShownItem(), ReportItem::Lucky);
}

TEST_F(ReportWindowTest, EveryShowItemOpensTheReportOfItsSelectorInBothLanguages) {
    MainScreen& screen = window->Screen();
    for (const char* box : {"Check1", "Check2", "Check3"})
        Child<QCheckBox>(screen, box)->setChecked(true);
    Child<QLineEdit>(screen, "Text6")->setText("12/12/2026");
    Child<QLineEdit>(screen, "Text7")->setText("14/12/2026");
    // Each Show item's object name is paired with the ReportItem the main window should remember
    // after it is triggered.
    const std::pair<const char*, ReportItem> items[] = {
        {"SShowmnu11", ReportItem::Lucky}, {"SShowmnu12", ReportItem::Alpha},
        {"SShowmnu13", ReportItem::All},   {"SShowmnu21", ReportItem::Gen1},
        {"SShowmnu22", ReportItem::Gen2},  {"SShowmnu23", ReportItem::Gen3},
        {"SShowmnu24", ReportItem::Sun},   {"SShowmnu25", ReportItem::Rep},
        {"SShowmnu26", ReportItem::Ypred}, {"SShowmnu27", ReportItem::Mpred},
        {"SShowmnu28", ReportItem::Dpred}, {"SShowmnu29", ReportItem::All1}};
    // Index 1 of Combo1 reads "Hindi", as the Hindi test checks; index 0 is the other language.
    for (int language : {0, 1}) {
        Child<QComboBox>(screen, "Combo1")->setCurrentIndex(language);
        for (const auto& [item, selector] : items) {
            const auto [caption, lines] = OpenAndRead([&] { window->Action(item)->trigger(); });
            EXPECT_EQ(window->ShownItem(), selector);
            // The expected report is built from the same screen state, selector, fake clock and
            // fake data, so the window is compared with the report builder and not with fixed
            // text.
            const ScreenReport expected = BuildScreenReport(
                ReportRequestFor(screen.Current(), selector, fakes.clock.Today()), fakes.data);
            // The window adds the person's name and date of birth (kWhose) to the builder's
            // caption.
            EXPECT_EQ(caption.toStdString(), expected.caption + kWhose) << item;
            QStringList expectedLines;
            for (const std::string& line : expected.lines)
                expectedLines << Shown(line, expected.language);
            EXPECT_EQ(lines, expectedLines) << item << " language " << language;
            // Without this, an empty window and an empty expected report would compare equal.
            EXPECT_FALSE(lines.isEmpty()) << item;
        }
    }
}

TEST_F(ReportWindowTest, PreviewShowsTheWholeReportEvenAfterALuckyItem) {
    // An earlier Show item, its window closed with the close box.
    ASSERT_TRUE(WhileModalShown<ReportWindow>([&] { window->Action("SShowmnu11")->trigger(); },
                                              [](ReportWindow& report) { report.close(); }));
    // The close box must still leave Lucky remembered; the preview below then has to ignore it.
    ASSERT_EQ(window->ShownItem(), ReportItem::Lucky);
    const auto [caption, lines] = OpenAndRead([&] {
        QTest::mouseClick(Child<QPushButton>(window->Screen(), "previewButton"), Qt::LeftButton);
    });
    EXPECT_EQ(caption, "COMPLETE PREDICTIONS FOR YOUR BIRTH NUMBER" + QString::fromUtf8(kWhose));
    QStringList texts;
    for (const QString& line : lines) {
        // mid(11) drops the three spaces and "text of " (3 + 8 = 11 characters), leaving the
        // section key.
        if (line.startsWith("   text of "))
            texts << line.mid(11);
    }
    // SURESH GUPTA, 19/03/1975: lucky 46, letter S, birth number 1, Pisces, no repetition.
    EXPECT_EQ(texts, (QStringList{"LKY46E", "ALPSE", "GN11E", "GN21E", "GN31E", "MRN3E"}));
    EXPECT_TRUE(lines.contains("       THERE IS NO REPETITION OF NUMBERS IN DATE OF BIRTH"));
    // After a preview the screen's mode is back to None.
    EXPECT_EQ(window->Screen().Mode(), ReportItem::None);
}

TEST_F(ReportWindowTest, HindiHeadingsAreShownInDevanagari) {
    Child<QComboBox>(window->Screen(), "Combo1")->setCurrentIndex(1);
    const auto [caption, lines] = OpenAndRead([&] { window->Action("SShowmnu11")->trigger(); });
    // Guards the indexing below.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], QString::fromUtf8("       आपके नामांक 46 का फल"));
    EXPECT_EQ(lines[3], QString::fromUtf8("   शुभ")); // the Hindi bytes "SauBa"
    EXPECT_EQ(Child<QComboBox>(window->Screen(), "Combo1")->currentText(), "Hindi");
}

TEST_F(ReportWindowTest, MainMenuClosesAndPrintToFileWritesUtf8) {
    ScreenReport report;
    report.caption = "Predictions on Screen";
    report.language = Language::Hindi;
    report.lines = {"  ", "       Aapko naamaaMk 7 ka fla"};
    // Built directly from a hand-made Hindi report, with no main window. Messages go to the fakes
    // so they can be counted.
    ReportWindow dialog(report, {}, fakes.messages);
    EXPECT_FALSE(Child<QPushButton>(dialog, "printButton")->isEnabled());
    EXPECT_EQ(Child<QListWidget>(dialog, "List1")->font().pointSize(), 14);

    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    // Replaces the file dialog, so the test names the output path itself.
    dialog.chooseFile = [&] { return path; };
    Child<QPushButton>(dialog, "printToFileButton")->click();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each line is written followed by "\n" in UTF-8, in Devanagari as shown on screen rather than
    // as stored.
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QString::fromUtf8("  \n       आपके नामांक 7 का फल\n"));

    // Refused places are told, and what is there is kept: a missing folder, an export of
    // clients, the client register.
    const QString csv = dir.filePath("clients.csv");
    // A client export with a CRLF header; after its refusal the file must still hold exactly these
    // bytes.
    const QByteArray exported = "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(exported);
    }
    const struct {
        QString path;
        QString reason;
    } refused[] = {
        {dir.filePath("no/such/folder/report.txt"), "the folder "},
        {csv, "it is not a text file"},
        {dir.filePath("Base"), "it is named as a file of a client register"},
    };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Each refused path must show exactly one message that starts with the path and its reason.
    // For the missing folder only the words "the folder " are fixed, and the rest of the message
    // is left free.
    for (const auto& c : refused) {
        fakes.messages.Clear();
        dialog.chooseFile = [&] { return c.path; };
        QTest::mouseClick(Child<QPushButton>(dialog, "printToFileButton"), Qt::LeftButton);
        ASSERT_EQ(fakes.messages.shown().size(), 1u) << c.path.toStdString();
        EXPECT_TRUE(fakes.messages.shown()[0].text.startsWith("The file " + c.path +
                                                              " cannot be written: " + c.reason))
            << fakes.messages.shown()[0].text.toStdString();
    }
    QFile kept(csv);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), exported);
    // A refused register name must not even leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("Base")));

    bool mainMenu = false;
    QObject::connect(&dialog, &ReportWindow::mainMenuRequested, [&] { mainMenu = true; });
    dialog.show();
    // Ctrl+M must emit mainMenuRequested and also hide the window.
    QTest::keyClick(&dialog, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(mainMenu);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace ori9
