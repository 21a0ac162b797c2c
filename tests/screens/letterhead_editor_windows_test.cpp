/*
 * Tests the header and footer letterhead editors, the main window's Header menu and about box, and
 * the offer to fill in an empty letterhead before printing from Match Making. Each test runs on
 * fresh fake services: a client store seeded in SetUp and read back whole, a message recorder that
 * can be given scripted answers, and a printout recorder that keeps each job as a recording
 * device. Editors are driven through their named child widgets. A result is checked by comparing
 * the whole stored letterhead with the seed, changed only in the expected fields, so a save that
 * touched any other field would fail. Modal screens are reached from timers that run inside the
 * event loop the modal call starts.
 */
#include "matching/ui/match_making_window.h"
#include "records/ui/letterhead_editor_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "support/temp_folder.h"
#include "support/test_services.h"
#include "support/tiny_png.h"

#include "core/message_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

class LetterheadEditorsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // gtest builds a new fixture for each test, so each test starts from kStart in its own fake
    // store.
    void SetUp() override { fakes.stores.clients->WriteLetterhead(kStart); }
    Letterhead Stored() { return fakes.stores.clients->Read(); }

    // Going by what the editors show, the six strings are the header lines in the header editor's
    // Text1 to Text4, followed by the two footer lines f1 and f2.
    const Letterhead kStart{"SHARMA NUMEROLOGY", "12 MG Road",       "Jaipur",
                            "Phone 12345",       "With best wishes", "Sharma"};
    TestServices fakes;
};

TEST_F(LetterheadEditorsTest, HeaderEditorSavesItsThreeLinesAndKeepsTheRest) {
    // The header editor maps Text1 to header and Text2 to h1. The save accepts the dialog and
    // shows no message.
    LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
    editor.show();
    EXPECT_EQ(Child<QLineEdit>(editor, "Text1")->text(), "SHARMA NUMEROLOGY");
    EXPECT_EQ(Child<QLineEdit>(editor, "Text3")->text(), "Jaipur");
    TypeInto(editor, "Text1", "Verma & Sons");
    TypeInto(editor, "Text2", ""); // an empty box stores an empty line
    Click(editor, "saveButton");

    Letterhead expected = kStart;
    expected.header = "Verma & Sons";
    expected.h1 = "";
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(LetterheadEditorsTest, HeaderEditorKeepsTheBrandNoticesSwitchesAndLogo) {
    TempFolder folder;
    folder.Write("logo.png", TinyPng());
    {
        // The inner block destroys this editor before the store is checked and before the next
        // editors read it.
        LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
        editor.show();
        EXPECT_TRUE(Child<QCheckBox>(editor, "Check1")->isChecked()) << "a notice by default";
        EXPECT_FALSE(Child<QCheckBox>(editor, "Check2")->isChecked());
        TypeInto(editor, "Text5", QStringLiteral("Readings \u2014 for reflection"));
        TypeInto(editor, "Text6", QStringLiteral("ये फल परामर्श हैं।"));
        // Space toggles each box: Check1 turns the notice off and Check2 turns contactOnPages on,
        // as the expected record below shows.
        QTest::keyClick(Child<QCheckBox>(editor, "Check1"), Qt::Key_Space);
        QTest::keyClick(Child<QCheckBox>(editor, "Check2"), Qt::Key_Space);
        // The logo is given as a file path, and the file's bytes are what the store keeps.
        TypeInto(editor, "logoEdit", QString::fromStdString((folder / "logo.png").string()));
        Click(editor, "saveButton");
        EXPECT_TRUE(fakes.messages.shown().empty());
    }
    Letterhead expected = kStart;
    expected.noticeEnglish = "Readings \u2014 for reflection";
    expected.noticeHindi = "ये फल परामर्श हैं।";
    expected.noticeShown = false;
    expected.contactOnPages = true;
    expected.logo = TinyPng();
    EXPECT_EQ(Stored(), expected);

    // Saved again without a new file, the logo stays; "Print without a logo" takes it off.
    LetterheadEditorWindow again(fakes.services(), LetterheadLines::Header);
    again.show();
    EXPECT_EQ(Child<QLineEdit>(again, "Text6")->text(), QStringLiteral("ये फल परामर्श हैं।"));
    EXPECT_FALSE(Child<QCheckBox>(again, "Check1")->isChecked());
    // logoEdit is empty in this new editor, and saving leaves the stored logo untouched.
    Click(again, "saveButton");
    EXPECT_EQ(Stored(), expected);
    LetterheadEditorWindow third(fakes.services(), LetterheadLines::Header);
    third.show();
    // Ticking Check3 clears the stored logo on save.
    QTest::keyClick(Child<QCheckBox>(third, "Check3"), Qt::Key_Space);
    Click(third, "saveButton");
    expected.logo.clear();
    EXPECT_EQ(Stored(), expected);
}

TEST_F(LetterheadEditorsTest, AFileThatIsNoPngImageIsRefusedAndNothingIsStored) {
    TempFolder folder;
    folder.Write("logo.png", "GIF89a not a png at all");
    LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
    editor.show();
    // The header line is changed as well, so an unchanged store shows that the refusal came before
    // anything was written. The editor stays open for another try.
    TypeInto(editor, "Text1", "CHANGED");
    TypeInto(editor, "logoEdit", QString::fromStdString((folder / "logo.png").string()));
    Click(editor, "saveButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{QString::fromLatin1(messages::kLogoNotPng)});
    EXPECT_EQ(Stored(), kStart);
    EXPECT_TRUE(editor.isVisible());

    // An SVG drawing is told how to become a PNG image.
    fakes.messages.Clear();
    // A file named .svg holding SVG markup gets its own message, again with nothing stored.
    folder.Write("logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
    TypeInto(editor, "logoEdit", QString::fromStdString((folder / "logo.svg").string()));
    Click(editor, "saveButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{QString::fromLatin1(messages::kLogoIsSvg)});
    EXPECT_EQ(Stored(), kStart);
}

TEST_F(LetterheadEditorsTest, LinesTypedInDevanagariAreStoredAndShownAgainAsTyped) {
    {
        LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
        editor.show();
        // Devanagari text and an accented Latin letter go through the store and come back into the
        // same boxes unchanged.
        TypeInto(editor, "Text1", QStringLiteral("श्री गणेश ज्योतिष"));
        TypeInto(editor, "Text2", QStringLiteral("14 गांधी नगर, Café"));
        Click(editor, "saveButton");
    }
    Letterhead expected = kStart;
    expected.header = "श्री गणेश ज्योतिष";
    expected.h1 = "14 गांधी नगर, Café";
    EXPECT_EQ(Stored(), expected);
    LetterheadEditorWindow again(fakes.services(), LetterheadLines::Header);
    again.show();
    EXPECT_EQ(Child<QLineEdit>(again, "Text1")->text(), QStringLiteral("श्री गणेश ज्योतिष"));
    EXPECT_EQ(Child<QLineEdit>(again, "Text2")->text(), QStringLiteral("14 गांधी नगर, Café"));
    Click(again, "saveButton"); // saved again unchanged, nothing is lost
    EXPECT_EQ(Stored(), expected);
}

TEST_F(LetterheadEditorsTest, SavingUnchangedLeavesTheRecordAndMainMenuStoresNothing) {
    {
        LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
        editor.show();
        // Ctrl+S from a box saves with nothing typed, and the record stays equal to the seed.
        QTest::keyClick(Child<QLineEdit>(editor, "Text2"), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Stored(), kStart);
    }
    LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
    editor.show();
    TypeInto(editor, "Text1", "CHANGED");
    // Ctrl+M hides the editor without saving what was typed into Text1.
    QTest::keyClick(Child<QLineEdit>(editor, "Text1"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(Stored(), kStart);
}

TEST_F(LetterheadEditorsTest, FooterEditorSavesTheTwoFooterLines) {
    LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Footer);
    editor.show();
    // The footer editor maps Text1 to f1 and Text2 to f2.
    EXPECT_EQ(editor.windowTitle(), "Footer");
    EXPECT_EQ(Child<QLineEdit>(editor, "Text1")->text(), "With best wishes");
    TypeInto(editor, "Text1", "Happy Birthday");
    TypeInto(editor, "Text2", "From all of us");
    Click(editor, "saveButton");
    Letterhead expected = kStart;
    expected.f1 = "Happy Birthday";
    expected.f2 = "From all of us";
    EXPECT_EQ(Stored(), expected);

    LetterheadEditorWindow again(fakes.services(), LetterheadLines::Footer);
    // This editor is never shown, yet the main menu button still discards the typed line.
    TypeInto(again, "Text1", "Not kept");
    Click(again, "mainMenuButton");
    EXPECT_EQ(Stored(), expected);
}

TEST_F(LetterheadEditorsTest, HeaderMenuOpensBothEditorsAndTheAboutBoxShowsTheHeader) {
    MainWindow main(fakes.services());
    main.show();
    for (const char* item : {"Headermnu1", "Headermnu2"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(main.Action(item)->isEnabled());
        bool shown = false;
        // The zero-delay timer fires inside the modal loop that trigger starts. It finds the
        // editor as the active modal widget and saves it unchanged; if no modal is open by then,
        // shown stays false.
        QTimer::singleShot(0, [&] {
            if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                Click(*editor, "saveButton");
            }
        });
        main.Action(item)->trigger();
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(Stored(), kStart);

    // The about box opens as a child of the main window and carries the stored header line as one
    // of its labels.
    main.Action("Helpmnu2")->trigger();
    auto* about = main.findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    QStringList texts;
    for (auto* label : about->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("SHARMA NUMEROLOGY")) << texts.join('|').toStdString();
    about->close();
}

TEST_F(LetterheadEditorsTest, HeaderEditorEditsTheFourthLineToo) {
    LetterheadEditorWindow editor(fakes.services(), LetterheadLines::Header);
    editor.show();
    EXPECT_EQ(Child<QLineEdit>(editor, "Text4")->text(), "Phone 12345");
    // Text4 is the fourth header line, stored as h3.
    TypeInto(editor, "Text4", "Phone 0141-222 333, sharma@example.in");
    Click(editor, "saveButton");
    Letterhead expected = kStart;
    expected.h3 = "Phone 0141-222 333, sharma@example.in";
    EXPECT_EQ(Stored(), expected);
}

// A program over a new client store, whose letterhead is empty, with Match Making open.
class EmptyLetterheadTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // Messages from building the main window are cleared, so tests count only those that come from
    // printing. The Match Making window is then found as a child of the main window.
    void SetUp() override {
        main = std::make_unique<MainWindow>(fakes.services());
        main->show();
        fakes.messages.Clear();
        QTest::mouseClick(Child<QPushButton>(main->Screen(), "matchButton"), Qt::LeftButton);
        match = main->findChild<MatchMakingWindow*>();
        ASSERT_NE(match, nullptr);
    }
    void PressPrint() {
        QTest::mouseClick(Child<QPushButton>(*match, "printButton"), Qt::LeftButton);
    }
    // Whether a printed page carries the line among its items.
    static bool Carries(const RecordingDevice& job, const std::string& line) {
        for (const auto& page : job.pages())
            for (const auto& printed : page.lines)
                if (printed.Text() == line)
                    return true;
        return false;
    }

    TestServices fakes;
    std::unique_ptr<MainWindow> main;
    MatchMakingWindow* match = nullptr;
};

TEST_F(EmptyLetterheadTest, TheFirstPrintOffersToFillItInAndPrintsWhatWasTyped) {
    ASSERT_TRUE(LetterheadIsEmpty(fakes.stores.clients->Read()));
    // The single yes-no question is answered Yes from the script.
    fakes.messages.Script(Messages::Answer::Yes);
    // The editors open over the printing screen, one after the other.
    QStringList editorsSeen;
    // The editors open one after another inside nested loops that PressPrint starts, so a
    // repeating 10 ms timer polls the visible top-level windows. Form10 is taken as the header
    // editor and Form11 as the footer editor, and each is filled and saved when seen.
    QTimer editors;
    editors.setInterval(10);
    QObject::connect(&editors, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            auto* editor = qobject_cast<LetterheadEditorWindow*>(top);
            if (editor && editor->objectName() == "Form10") {
                LetterheadEditorWindow* header = editor;
                editorsSeen << "header";
                TypeInto(*header, "Text1", "SHARMA NUMEROLOGY");
                TypeInto(*header, "Text4", "Phone 0141-222 333");
                Click(*header, "saveButton");
            } else if (editor && editor->objectName() == "Form11") {
                LetterheadEditorWindow* footer = editor;
                editorsSeen << "footer";
                TypeInto(*footer, "Text2", "Sharma Numerology, Jaipur");
                Click(*footer, "saveButton");
            }
        }
    });
    editors.start();
    PressPrint();
    // The timer is stopped once the print call returns, after both editors and the job have run.
    editors.stop();

    ASSERT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(fakes.messages.shown()[0].kind, "yes-no");
    EXPECT_EQ(fakes.messages.shown()[0].text,
              "Your letterhead is empty, so this printout will carry no practice name or "
              "address.\nFill in the letterhead now?");
    EXPECT_EQ(editorsSeen, (QStringList{"header", "footer"}));
    const Letterhead stored = fakes.stores.clients->Read();
    EXPECT_EQ(stored.header, "SHARMA NUMEROLOGY");
    EXPECT_EQ(stored.h3, "Phone 0141-222 333");
    EXPECT_EQ(stored.f2, "Sharma Numerology, Jaipur");
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    // The job printed after the editors closed carries the header line just saved.
    EXPECT_TRUE(Carries(fakes.printouts.jobs[0], "SHARMA NUMEROLOGY")); // the new footer
}

TEST_F(EmptyLetterheadTest, NoPrintsAsItIsAndIsNotAskedAgain) {
    PressPrint(); // answered No
    // The second print and the PDF are not asked about, so only one message is recorded across
    // three outputs while the letterhead stays empty.
    PressPrint();
    QTest::mouseClick(Child<QPushButton>(*match, "pdfButton"), Qt::LeftButton);
    EXPECT_EQ(fakes.messages.texts().size(), 1);
    EXPECT_EQ(fakes.printouts.kinds, (QStringList{"print", "print", "pdf"}));
    EXPECT_EQ(fakes.printouts.jobs.size(), 3u);
    EXPECT_TRUE(LetterheadIsEmpty(fakes.stores.clients->Read()));
}

TEST_F(EmptyLetterheadTest, AFilledLetterheadIsNotAskedAboutAndThePreviewNeverAsks) {
    // The preview asks nothing even while the letterhead is empty, yet it still records a job,
    // which makes two jobs together with the print below.
    QTest::mouseClick(Child<QPushButton>(*match, "previewButton"), Qt::LeftButton);
    EXPECT_TRUE(fakes.messages.shown().empty());
    Letterhead own;
    own.header = "SHARMA NUMEROLOGY";
    // A letterhead with only its header line set no longer draws the question.
    fakes.stores.clients->WriteLetterhead(own);
    PressPrint();
    EXPECT_TRUE(fakes.messages.shown().empty());
    EXPECT_EQ(fakes.printouts.jobs.size(), 2u);
}

} // namespace
} // namespace ori9
