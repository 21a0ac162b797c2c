#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "codecs/bhasha.h"
#include "core/message_texts.h"
#include "texts/number_readings.h"
#include "texts/reading_text.h"
#include "tools/ui/readings_editor_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

class ReadingsEditorWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void Open() {
        window = std::make_unique<ReadingsEditorWindow>(fakes.services());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Search(const QString& text) {
        auto* search = Child<QLineEdit>(*window, "searchEdit");
        search->setFocus(Qt::MouseFocusReason);
        search->selectAll();
        QTest::keyClick(search, Qt::Key_Backspace);
        TypeInto(search, text);
    }
    // Types each character as a key press, as a Devanagari keyboard sends it.
    static void TypeInto(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(widget, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    QListWidget& List() { return *Child<QListWidget>(*window, "sectionList"); }
    // Clicks the list row whose caption holds `caption`.
    void Pick(const QString& caption) {
        for (int row = 0; row < List().count(); ++row) {
            if (List().item(row)->text().contains(caption)) {
                const QRect place = List().visualItemRect(List().item(row));
                QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, place.center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << caption.toStdString();
    }
    QPlainTextEdit& Edited() { return *Child<QPlainTextEdit>(*window, "editedText"); }
    // Replaces the edited text by typing.
    void Type(const QString& text) {
        Edited().setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&Edited(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&Edited(), Qt::Key_Delete);
        TypeInto(&Edited(), text);
    }
    void Click(const char* button) {
        QPushButton* pressed = Child<QPushButton>(*window, button);
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
    }

    TestServices fakes;
    std::unique_ptr<ReadingsEditorWindow> window;
};

TEST_F(ReadingsEditorWindowTest, SavedTextIsKeptAndMarkedAndTheReportReadsIt) {
    Open();
    Search(QStringLiteral("birth number 3 \u2014 English"));
    Pick(QStringLiteral("General predictions, birth number 3"));
    EXPECT_TRUE(Child<QPlainTextEdit>(*window, "shippedText")->toPlainText().contains("Jupiter"));
    Type(QStringLiteral("My own words."));
    Click("saveButton");

    EXPECT_EQ(fakes.stores.clients->EditedLines("Gn1.TXT", "GN13E"),
              std::vector<std::string>{"My own words."});
    DataFolder data(ORI9_BUILT_DATA);
    data.SetEdits(std::shared_ptr<const ReadingEdits>(fakes.stores.clients.get(), [](auto*) {}));
    EXPECT_EQ(data.ReadSection("Gn1.TXT", "GN13E").lines,
              std::vector<std::string>{"My own words."});
    ASSERT_EQ(List().currentItem()->text().left(1), QString::fromUtf8("\u25CF"));
    EXPECT_TRUE(Child<QPushButton>(*window, "resetButton")->isEnabled());

    // The search finds the edited words too.
    Search(QStringLiteral("own words"));
    ASSERT_EQ(List().count(), 1);
    EXPECT_TRUE(List().item(0)->text().contains("birth number 3"));
}

// The readings of the Lo Shu grid are listed and edited like the sections of the files; the
// grid's printout reads the edit.
TEST_F(ReadingsEditorWindowTest, ALoShuReadingIsEditedAndTheGridReadsIt) {
    Open();
    Search(QStringLiteral("missing number 3"));
    ASSERT_EQ(List().count(), 2); // English and Hindi
    Pick(QStringLiteral("Lo Shu grid, missing number 3 \u2014 English"));
    EXPECT_TRUE(Child<QPlainTextEdit>(*window, "shippedText")
                    ->toPlainText()
                    .contains("imagination and memory"));
    Type(QStringLiteral("Keep a diary."));
    Click("saveButton");

    EXPECT_EQ(fakes.stores.clients->EditedLines("number_readings.tsv", "missing-3E"),
              std::vector<std::string>{"Keep a diary."});
    DataFolder data(ORI9_BUILT_DATA);
    data.SetEdits(std::shared_ptr<const ReadingEdits>(fakes.stores.clients.get(), [](auto*) {}));
    const NumberReadingTable readings = LoadNumberReadings(data);
    EXPECT_EQ(NumberReadingText(readings, "missing-3", Language::English), "Keep a diary.");
    EXPECT_NE(NumberReadingText(readings, "missing-3", Language::Hindi), "Keep a diary.");
}

TEST_F(ReadingsEditorWindowTest, HindiIsTypedAsDevanagariAndKeptExactly) {
    Open();
    Search(QStringLiteral("GN13H"));
    Pick(QStringLiteral("General predictions, birth number 3"));
    const QString line = QStringLiteral("श्रद्धा और \"ज़िम्मेदारी\" – त्र्य।");
    Type(line);
    Click("saveButton");
    const auto kept = fakes.stores.clients->EditedLines("Gn1.TXT", "GN13H");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, std::vector<std::string>{line.toStdString()});
    EXPECT_EQ(Edited().toPlainText(), line);
}

TEST_F(ReadingsEditorWindowTest, ResetGoesBackToTheShippedTextAfterAskingAndBadTextIsRefused) {
    fakes.stores.clients->SaveReadingEdit({"Gn1.TXT", "GN13E", {"Mine."}, ""});
    Open();
    Search(QStringLiteral("GN13E"));
    Pick(QStringLiteral("birth number 3"));
    EXPECT_EQ(Edited().toPlainText(), QStringLiteral("Mine."));

    Type(QStringLiteral("   "));
    Click("saveButton");
    EXPECT_EQ(fakes.messages.texts().back(), QString::fromLatin1(messages::kReadingEmpty));
    EXPECT_EQ(fakes.stores.clients->EditedLines("Gn1.TXT", "GN13E"),
              std::vector<std::string>{"Mine."});

    fakes.messages.Script(Messages::Answer::Yes);
    Click("resetButton");
    EXPECT_EQ(fakes.messages.texts().back(), QString::fromLatin1(messages::kResetReading));
    EXPECT_FALSE(fakes.stores.clients->EditedLines("Gn1.TXT", "GN13E"));
    EXPECT_TRUE(Edited().toPlainText().contains("Jupiter"));
    EXPECT_FALSE(Child<QPushButton>(*window, "resetButton")->isEnabled());
}

TEST_F(ReadingsEditorWindowTest, UnsavedChangesAreAskedAboutOnClose) {
    Open();
    Search(QStringLiteral("GN13E"));
    Pick(QStringLiteral("birth number 3"));
    Type(QStringLiteral("Not yet saved."));

    // No: the window closes and nothing is kept.
    fakes.messages.Script(Messages::Answer::No);
    Click("mainMenuButton");
    EXPECT_EQ(fakes.messages.texts().back(), QString::fromLatin1(messages::kSaveReadingChanges));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(fakes.stores.clients->EditedLines("Gn1.TXT", "GN13E"));

    // Yes: the change is saved as the window closes (Ctrl+M).
    Open();
    Search(QStringLiteral("GN13E"));
    Pick(QStringLiteral("birth number 3"));
    Type(QStringLiteral("Saved on the way out."));
    fakes.messages.Script(Messages::Answer::Yes);
    QTest::keyClick(&Edited(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fakes.stores.clients->EditedLines("Gn1.TXT", "GN13E"),
              std::vector<std::string>{"Saved on the way out."});
}

TEST_F(ReadingsEditorWindowTest, ALongLineShowsWhereItBreaksAndIsSavedBrokenThere) {
    Open();
    Search(QStringLiteral("GN13E"));
    Pick(QStringLiteral("birth number 3"));
    const QString first = QString(100, QLatin1Char('a'));
    Type(first + QStringLiteral(" bbbbb"));
    const QList<QTextEdit::ExtraSelection> marks = Edited().extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].cursor.selectedText(), QStringLiteral("bbbbb"));
    EXPECT_TRUE(Child<QLabel>(*window, "breaksLabel")->text().startsWith("1 line(s) are longer"));

    Click("saveButton");
    EXPECT_EQ(fakes.stores.clients->EditedLines("Gn1.TXT", "GN13E"),
              (std::vector<std::string>{first.toStdString(), "bbbbb"}));
}

} // namespace
} // namespace ori9
