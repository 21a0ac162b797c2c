// Names typed in Devanagari on the main screen: the Roman spellings in the chooser beside
// the name, the chosen one counted, and both kept when the client is saved.
#include "main_screen_fixture.h"

#include "core/hindi_text.h"
#include "core/person.h"
#include "records/ui/client_table_model.h"
#include "records/ui/save_record_window.h"
#include "screens/record_screens_support.h"
#include "ui/fonts.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>

namespace ori9 {
namespace {

// Main screen tests with the spelling chooser that appears beside the name when the name is typed
// in Devanagari.
class DevanagariNameTest : public MainScreenTest {
  protected:
    QComboBox* Spellings() { return Child<QComboBox>(screen(), "spellingCombo"); }

    // Types each character as a Hindi keyboard sends it (key events carrying the text).
    void TypeDevanagari(QLineEdit* field, const QString& text) {
        // The field is cleared first; each character goes as a key event with Qt::Key_unknown and
        // the character as its text, so the field takes the text itself and no key mapping is
        // involved.
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    void EnterPerson(const QString& name, const QString& birthDate) {
        TypeDevanagari(Text1(), name);
        // The focus moves to the date of birth with the Tab reason, as if the user tabbed out of
        // the name, before the date is typed and left.
        Text2()->setFocus(Qt::TabFocusReason);
        TypeAndLeave(Text2(), birthDate);
    }

    QStringList SpellingItems() {
        QStringList items;
        for (int i = 0; i < Spellings()->count(); ++i) {
            // itemData holds the bare spelling, while the item's text adds " - " and the verdict.
            items << Spellings()->itemData(i).toString(); // the spelling, without its verdict
        }
        return items;
    }
};

TEST_F(DevanagariNameTest, TypedNameIsCountedInItsUsualSpelling) {
    EXPECT_FALSE(Spellings()->isVisible()) << "no chooser for the sample's Roman name";
    EnterPerson(QStringLiteral("राम कुमार"), "11/05/1990");
    // The name field keeps the Devanagari text; only the chooser and the counted name use a Roman
    // spelling.
    EXPECT_EQ(Text1()->text(), QStringLiteral("राम कुमार"));
    ASSERT_TRUE(Spellings()->isVisible());
    ASSERT_GE(Spellings()->count(), 2);
    EXPECT_EQ(Spellings()->currentData().toString(), "RAM KUMAR");
    // Text3 holds the total counted from the chosen spelling, here RAM KUMAR.
    EXPECT_EQ(Text3()->text(), "22");
    const CurrentPerson person = screen().Current();
    EXPECT_TRUE(person.accepted);
    EXPECT_EQ(person.nameOk, "RAM KUMAR");
    EXPECT_EQ(person.nameDevanagari, "राम कुमार");
    EXPECT_TRUE(fakes.messages.shown().empty()) << fakes.messages.texts().join("|").toStdString();

    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window->grab().save(QDir(folder).filePath(QStringLiteral("devanagari-name.png")));
    }

    // Another spelling chosen with the keyboard is the one counted.
    Spellings()->setFocus(Qt::TabFocusReason);
    // Key_Down moves the chooser to the next spelling, and the counted name and the total in Text3
    // follow it, while the Devanagari name stays.
    QTest::keyClick(Spellings(), Qt::Key_Down);
    const QString other = Spellings()->currentData().toString();
    ASSERT_NE(other, "RAM KUMAR");
    EXPECT_EQ(screen().Current().nameOk, other.toStdString());
    EXPECT_EQ(Text3()->text(), QString::number(ReadName(other.toStdString()).total));
    EXPECT_EQ(screen().Current().nameDevanagari, "राम कुमार");

    // Back to a Roman name, the chooser goes.
    TypeAndLeave(Text1(), "SITA");
    // A Roman name hides the chooser and clears the Devanagari name kept for the person.
    EXPECT_FALSE(Spellings()->isVisible());
    EXPECT_EQ(screen().Current().nameDevanagari, "");
}

// The chooser offers each usual spelling with its verdict against the birth number, in the
// screen's language; choosing another spelling reads the numbers again. LAKSHMI NARAYANAN,
// the usual spelling, is Un-Favourable to the birth number 2 (29/02/1992).
TEST_F(DevanagariNameTest, EachSpellingShowsItsVerdictAndAnotherIsReadWhenChosen) {
    EnterPerson(QStringLiteral("लक्ष्मी नारायणन"), "29/02/1992");
    ASSERT_TRUE(Spellings()->isVisible());
    ASSERT_GE(Spellings()->count(), 2);
    EXPECT_EQ(Spellings()->currentData().toString(), "LAKSHMI NARAYANAN");
    // The text is the spelling, " - " and the verdict: LAKSHMI NARAYANAN has 17 characters, so
    // mid(17 + 3) leaves "Un-Favourable".
    EXPECT_EQ(Spellings()->currentText(), "LAKSHMI NARAYANAN - Un-Favourable");
    EXPECT_TRUE(Text5()->text().contains("Un-Favourable", Qt::CaseInsensitive))
        << Text5()->text().toStdString();
    const QStringList verdicts = {"Favourable", "Un-Favourable", "Neutral"};
    for (int i = 0; i < Spellings()->count(); ++i) {
        const QString item = Spellings()->itemText(i);
        const QString spelling = Spellings()->itemData(i).toString();
        ASSERT_TRUE(item.startsWith(spelling + " - ")) << item.toStdString();
        // The verdict must be one of the three words, never empty or cut.
        EXPECT_TRUE(verdicts.contains(item.mid(spelling.size() + 3))) << item.toStdString();
    }
    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window->grab().save(QDir(folder).filePath(QStringLiteral("devanagari-verdicts.png")));
    }

    // The next spelling, chosen with the keyboard: its numbers and its verdict are read.
    Spellings()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Spellings(), Qt::Key_Down);
    const QString other = Spellings()->currentData().toString();
    ASSERT_NE(other, "LAKSHMI NARAYANAN");
    EXPECT_EQ(screen().Current().nameOk, other.toStdString());
    EXPECT_EQ(Text3()->text(), QString::number(ReadName(other.toStdString()).total));
    const QString verdict = Spellings()->currentText().mid(other.size() + 3);
    // The spaces around the verdict keep "Favourable" from matching inside "Un-Favourable".
    EXPECT_TRUE(Text5()->text().contains(" " + verdict + " ", Qt::CaseInsensitive))
        << Text5()->text().toStdString() << " / " << verdict.toStdString();

    // In Hindi the verdicts are Hindi words.
    Combo1()->setFocus(Qt::TabFocusReason);
    // Typing "Hindi" into the language box selects that entry; the focus then goes back to the
    // name field.
    QTest::keyClicks(Combo1(), "Hindi");
    ASSERT_EQ(Combo1()->currentText(), "Hindi");
    Text1()->setFocus(Qt::TabFocusReason);
    const QStringList hindi = {Shown(HindiText("शुभ"), Language::Hindi),
                               Shown(HindiText("अशुभ"), Language::Hindi),
                               Shown(HindiText("सम"), Language::Hindi)};
    for (int i = 0; i < Spellings()->count(); ++i) {
        const QString item = Spellings()->itemText(i);
        const QString spelling = Spellings()->itemData(i).toString();
        EXPECT_TRUE(hindi.contains(item.mid(spelling.size() + 3))) << item.toStdString();
    }
    // Changing the language leaves the chosen spelling as the counted name.
    EXPECT_EQ(screen().Current().nameOk, other.toStdString()); // the chosen spelling stays
    if (!folder.isEmpty()) {
        window->grab().save(QDir(folder).filePath(QStringLiteral("devanagari-verdicts-hindi.png")));
    }
}

TEST_F(DevanagariNameTest, PastedNameGetsItsSpellings) {
    QGuiApplication::clipboard()->setText(QStringLiteral("कमला"));
    Text1()->setFocus(Qt::MouseFocusReason);
    Text1()->selectAll();
    // Shift+Insert pastes the clipboard, so the spellings come from the pasted text, with no key
    // typed per character.
    QTest::keyClick(Text1(), Qt::Key_Insert, Qt::ShiftModifier); // Ctrl+V is Preview here
    ASSERT_EQ(Text1()->text(), QStringLiteral("कमला"));
    // value(0) gives an empty string when the chooser is empty, so the test fails here rather than
    // crashing.
    EXPECT_EQ(SpellingItems().value(0), "KAMLA");
    Text2()->setFocus(Qt::TabFocusReason);
    TypeAndLeave(Text2(), "11/05/1990");
    EXPECT_EQ(screen().Current().nameOk, "KAMLA");
}

TEST_F(DevanagariNameTest, ANameThatCannotBeSpelledIsRefusedWithItsReason) {
    // One name has only vowel signs and marks, the other mixes Devanagari with capital letters;
    // each has its own message.
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {QStringLiteral("\u093E\u093F\u0902"),
         "The name has no letter: type the name itself, not only vowel signs or marks"},
        {QStringLiteral("राम KUMAR"),
         "Please type the name either in Devanagari or in capital letters A-Z, not both"},
    };
    for (const auto& c : cases) {
        fakes.messages.Clear();
        EnterPerson(c.typed, "11/05/1990");
        EXPECT_TRUE(fakes.messages.texts().contains(c.message))
            << fakes.messages.texts().join("|").toStdString();
        EXPECT_FALSE(screen().Current().accepted) << c.typed.toStdString();
        // A refused name leaves nameOk as a single space and no total in Text3, and the person is
        // not accepted.
        EXPECT_EQ(screen().Current().nameOk, " ");
        EXPECT_EQ(Text3()->text(), "");
    }
}

TEST_F(DevanagariNameTest, SaveKeepsTheDevanagariNameAndTheChosenSpelling) {
    EnterPerson(QStringLiteral("सुरेन्द्र सिंह"), "05/08/1975");
    ASSERT_EQ(screen().Current().nameOk, "SURENDRA SINGH");
    fakes.messages.Clear();
    // The save window is modal: the first lambda opens it, the second fills and saves it while it
    // is shown, and shown tells whether it appeared.
    const bool shown = WhileModalShown<SaveRecordWindow>(
        [&] { Click(screen(), "saveButton"); },
        [&](SaveRecordWindow& save) {
            // The save window shows the Devanagari name beside the fields it asks for.
            EXPECT_EQ(Child<QLabel>(save, "devanagariLabel")->text(), QStringLiteral("सुरेन्द्र सिंह"));
            TypeInto(save, "Text4", "12 MG Road");
            TypeInto(save, "Text6", "Jaipur");
            Click(save, "saveButton");
        });
    ASSERT_TRUE(shown);
    const auto stored = fakes.stores.clients->Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].record.name, "SURENDRA SINGH");
    // The record keeps both the chosen Roman spelling and the Devanagari name as typed.
    EXPECT_EQ(stored[0].record.nameDevanagari, "सुरेन्द्र सिंह");

    // The client list shows both.
    ClientTableModel model(fakes.clients);
    // One fetch is enough here, since the register holds a single client.
    model.fetchMore({});
    ASSERT_EQ(model.rowCount(), 1);
    // The Name column joins them as the Roman spelling followed by the Devanagari name in
    // brackets.
    EXPECT_EQ(model.index(0, ClientTableModel::Name).data().toString(),
              QStringLiteral("SURENDRA SINGH (सुरेन्द्र सिंह)"));
}

} // namespace
} // namespace ori9
