#include "records/ui/footer_editor_window.h"
#include "records/ui/header_editor_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/about_box.h"
#include "shell/ui/main_window.h"
#include "support/test_services.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

class LetterheadEditorsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override { fakes.stores.clients->WriteLetterhead(kStart); }
    Letterhead Stored() { return fakes.stores.clients->Read(); }

    const Letterhead kStart{"SHARMA NUMEROLOGY", "12 MG Road",       "Jaipur",
                            "Phone 12345",       "With best wishes", "Sharma"};
    TestServices fakes;
};

TEST_F(LetterheadEditorsTest, HeaderEditorSavesItsThreeLinesAndKeepsTheRest) {
    HeaderEditorWindow editor(fakes.services());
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

TEST_F(LetterheadEditorsTest, SavingUnchangedLeavesTheRecordAndMainMenuStoresNothing) {
    {
        HeaderEditorWindow editor(fakes.services());
        editor.show();
        QTest::keyClick(Child<QLineEdit>(editor, "Text2"), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Stored(), kStart);
    }
    HeaderEditorWindow editor(fakes.services());
    editor.show();
    TypeInto(editor, "Text1", "CHANGED");
    QTest::keyClick(Child<QLineEdit>(editor, "Text1"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(Stored(), kStart);
}

TEST_F(LetterheadEditorsTest, FooterEditorSavesTheTwoFooterLines) {
    FooterEditorWindow editor(fakes.services());
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Footer");
    EXPECT_EQ(Child<QLineEdit>(editor, "Text1")->text(), "With best wishes");
    TypeInto(editor, "Text1", "Happy Birthday");
    TypeInto(editor, "Text2", "From all of us");
    Click(editor, "saveButton");
    Letterhead expected = kStart;
    expected.f1 = "Happy Birthday";
    expected.f2 = "From all of us";
    EXPECT_EQ(Stored(), expected);

    FooterEditorWindow again(fakes.services());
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

} // namespace
} // namespace ori9
