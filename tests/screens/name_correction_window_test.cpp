// The Name Correction screen: opened from Tools, it lists spellings that correct the
// main screen's name, and a double-click puts one on the main screen.
#include "main_screen_fixture.h"

#include "core/hindi_text.h"
#include "core/name_correction.h"
#include "core/name_number.h"
#include "core/name_working.h"
#include "core/relationship.h"
#include "reports/ui/name_correction_window.h"
#include "ui/fonts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>

namespace ori9 {
namespace {

// Adds to the main-screen fixture a way to open Name Correction through the Tools menu. Each test
// then starts from the name and date it typed on the main screen.
class NameCorrectionTest : public MainScreenTest {
  protected:
    // Clicks Tools > Name Correction in the opened menu, as a user does.
    NameCorrectionWindow* OpenFromToolsMenu() {
        // Toolsmnu1 is looked up by object name and must be enabled. If it were disabled, the
        // click below would do nothing and the search at the end would find no window.
        QAction* item = window->Action("Toolsmnu1");
        EXPECT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        QMenu* tools = nullptr;
        for (QObject* owner : item->associatedObjects()) {
            // The action can belong to several widgets; the first QMenu among them is kept and any
            // later one is ignored.
            tools = tools ? tools : qobject_cast<QMenu*>(owner);
        }
        EXPECT_NE(tools, nullptr);
        // The menu pops up at a point inside the main window. It must be exposed before
        // actionGeometry gives a place to click.
        tools->popup(window->mapToGlobal(QPoint(40, 40)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tools));
        QTest::mouseClick(tools, Qt::LeftButton, {}, tools->actionGeometry(item).center());
        // Lets the triggered action run and the window appear before it is looked for. The window
        // is found as a child of the main window. If the action opened nothing, findChild returns
        // nullptr, and an earlier window still alive would be found instead.
        QApplication::processEvents();
        return window->findChild<NameCorrectionWindow*>();
    }
};

TEST_F(NameCorrectionTest, TheWorkingLineShowsEachLetterAndTheTotal) {
    // Worked sum of the label: R 2 + A 1 + M 4 + K 2 + U 6 + M 4 + A 1 + R 2 adds to 22, the total
    // that Text3 shows.
    TypeAndLeave(Text1(), "RAM KUMAR");
    TypeAndLeave(Text2(), "11/05/1990");
    EXPECT_EQ(Text3()->text(), "22");
    EXPECT_EQ(Child<QLabel>(screen(), "workingLabel")->text(),
              "R 2 + A 1 + M 4 + K 2 + U 6 + M 4 + A 1 + R 2 = 22");
    // Focus goes to New before the click, as it would under a real mouse press. After New, the
    // working label must be empty again.
    newButton()->setFocus();
    QTest::mouseClick(newButton(), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(screen(), "workingLabel")->text(), "");
}

TEST_F(NameCorrectionTest, DoubleClickPutsTheSpellingOnTheMainScreen) {
    // AMIT KUMAR totals 25 (name number 7), neutral to the birth number 3.
    TypeAndLeave(Text1(), "AMIT KUMAR");
    TypeAndLeave(Text2(), "12/05/1990");
    // ASSERT stops the test before the window is read if the starting total is wrong. 25 reduces
    // to 2 + 5 = 7.
    ASSERT_EQ(Text3()->text(), "25");

    NameCorrectionWindow* correction = OpenFromToolsMenu();
    ASSERT_NE(correction, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(correction));
    auto* list = Child<QTreeWidget>(*correction, "candidateList");
    ASSERT_GE(list->topLevelItemCount(), 3);
    // Row 2, the third spelling, is the one used. Column 0 holds the spelling and column 3 its
    // total, which the main screen must show afterwards.
    QTreeWidgetItem* item = list->topLevelItem(2);
    const QString spelling = item->text(0);
    EXPECT_NE(spelling, "AMIT KUMAR");
    // Only the first name may change here; the surname KUMAR stays at the end.
    EXPECT_TRUE(spelling.endsWith(" KUMAR")) << spelling.toStdString();
    const QString total = item->text(3);

    // A double-click, as the window system delivers it: press, release, double-click, release.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);

    // The double-click puts the spelling into the name field and recomputes the total, while the
    // date stays as it was. Current().nameOk becomes the spelling, and birth number 3 against its
    // name number gives Favourable.
    EXPECT_EQ(Text1()->text(), spelling);
    EXPECT_EQ(Text2()->text(), "12/05/1990");
    EXPECT_EQ(Text3()->text(), total);
    EXPECT_EQ(screen().Current().nameOk, spelling.toStdString());
    EXPECT_EQ(
        Relationship(screen().Current().birthNumber, ReadName(spelling.toStdString()).nameNumber),
        Verdict::Favourable);
    // No message box may appear along the way.
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// The first spelling is the smallest change (AMITH: a silent H), chosen with the keyboard
// and put on the main screen with the button; the changed letter is marked.
TEST_F(NameCorrectionTest, UseThisSpellingPutsTheChosenSpellingOnTheMainScreen) {
    TypeAndLeave(Text1(), "AMIT KUMAR");
    TypeAndLeave(Text2(), "12/05/1990");
    NameCorrectionWindow* correction = OpenFromToolsMenu();
    ASSERT_NE(correction, nullptr);
    auto* list = Child<QTreeWidget>(*correction, "candidateList");
    ASSERT_GE(list->topLevelItemCount(), 2);
    QTreeWidgetItem* first = list->topLevelItem(0);
    // AMITH adds only H to AMIT, so the total goes from 25 to 30. Column 1 reads 1, and column 2
    // names the change as T → TH.
    EXPECT_EQ(first->text(0), "AMITH KUMAR");
    EXPECT_EQ(first->text(1), "1");
    EXPECT_EQ(first->text(2), "T \u2192 TH");
    EXPECT_EQ(first->text(3), "30");
    // The text stored under UserRole + 1 marks the changed letter with an underline tag, and the
    // tooltip names the changed word.
    EXPECT_TRUE(first->data(0, Qt::UserRole + 1).toString().contains("<u>"));
    EXPECT_EQ(first->toolTip(0), "Changed: AMITH");

    // Down to the second spelling and back up, then the button.
    list->setFocus();
    // Down then Up leaves the first row current, chosen by keys alone; the button must use that
    // row.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    auto* use = Child<QPushButton>(*correction, "useButton");
    // The button is enabled once a row is current. Its click puts AMITH KUMAR with total 30 on the
    // main screen and sets nameOk, as the double-click does.
    ASSERT_TRUE(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_EQ(Text1()->text(), "AMITH KUMAR");
    EXPECT_EQ(Text3()->text(), "30");
    EXPECT_EQ(screen().Current().nameOk, "AMITH KUMAR");
    correction->close();
}

// R.K. NARAYAN has only initials before the surname: nothing to change until the box lets
// the surname change too; then every spelling keeps the initials.
TEST_F(NameCorrectionTest, TheSurnameChangesOnlyWhenTheBoxIsTicked) {
    TypeAndLeave(Text1(), "R.K. NARAYAN");
    TypeAndLeave(Text2(), "12/05/1990");
    NameCorrectionWindow* correction = OpenFromToolsMenu();
    ASSERT_NE(correction, nullptr);
    auto* list = Child<QTreeWidget>(*correction, "candidateList");
    auto* label = Child<QLabel>(*correction, "personLabel");
    // With the box unticked the list is empty and the label tells the user to tick it. The use
    // button stays disabled because there is no spelling to use.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(label->text().contains("Tick \"Change the surname too\""));
    EXPECT_FALSE(Child<QPushButton>(*correction, "useButton")->isEnabled());

    auto* surname = Child<QCheckBox>(*correction, "surnameCheck");
    // The click lands six pixels from the left at half height, on the box itself rather than its
    // caption. Ticking it refills the list at once.
    QTest::mouseClick(surname, Qt::LeftButton, {}, QPoint(6, surname->height() / 2));
    ASSERT_TRUE(surname->isChecked());
    ASSERT_GT(list->topLevelItemCount(), 0);
    EXPECT_FALSE(label->text().contains("Tick"));
    // Every row keeps the initials R.K., and none repeats the unchanged name.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString spelling = list->topLevelItem(i)->text(0);
        EXPECT_TRUE(spelling.startsWith("R.K. ")) << spelling.toStdString();
        EXPECT_NE(spelling, "R.K. NARAYAN");
    }
    correction->close();
}

TEST_F(NameCorrectionTest, PrintGivesTheSheetWithEachSpellingAndItsWorking) {
    TypeAndLeave(Text1(), "RAM KUMAR");
    TypeAndLeave(Text2(), "11/05/1990");
    NameCorrectionWindow* correction = OpenFromToolsMenu();
    ASSERT_NE(correction, nullptr);
    QTest::mouseClick(Child<QPushButton>(*correction, "printButton"), Qt::LeftButton);
    // Print records exactly one job, of kind print, in fakes.printouts. Only the lines of its
    // first page are read back as text.
    ASSERT_EQ(fakes.printouts.kinds, QStringList{"print"});
    const auto& pages = fakes.printouts.jobs.at(0).pages();
    ASSERT_FALSE(pages.empty());
    std::vector<std::string> texts;
    for (const RecordedLine& line : pages.front().lines) {
        texts.push_back(line.Text());
    }
    // has looks for the part anywhere inside any printed line, so that line may carry more text
    // around it.
    const auto has = [&](const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("NAME CORRECTION"));
    EXPECT_TRUE(has("R 2 + A 1 + M 4 + K 2 + U 6 + M 4 + A 1 + R 2 = 22"));
    // The first suggestion from SuggestNames and its working, both computed here by the same
    // functions, must appear on the sheet.
    const auto candidates = SuggestNames("RAM KUMAR", 2); // RAAMM KUMAR
    ASSERT_FALSE(candidates.empty());
    EXPECT_TRUE(has(candidates.front().name));
    EXPECT_TRUE(has(WorkingOf(candidates.front().name).text));
    // The last line of the first page carries the page footer.
    EXPECT_NE(texts.back().find("Page - 1"), std::string::npos);
    correction->close();
}

TEST_F(NameCorrectionTest, InHindiTheColumnsTheVerdictsAndTheSheetAreHindi) {
    TypeAndLeave(Text1(), "RAM KUMAR");
    TypeAndLeave(Text2(), "11/05/1990");
    // Typing the item's name into the focused combo selects Hindi. Focus then moves back to Text1,
    // as with Tab, before the menu is used.
    Combo1()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Combo1(), "Hindi"); // typing picks the item
    ASSERT_EQ(Combo1()->currentText(), "Hindi");
    Text1()->setFocus(Qt::TabFocusReason);
    NameCorrectionWindow* correction = OpenFromToolsMenu();
    ASSERT_NE(correction, nullptr);

    auto* list = Child<QTreeWidget>(*correction, "candidateList");
    const std::pair<int, const char*> heads[] = {{0, "वर्तनी"}, {1, "बदलाव"}, {2, "क्या बदला"},
                                                 {3, "योग"},   {4, "नामांक"}, {5, "फल"}};
    for (const auto& [column, hindi] : heads) {
        // Each header is compared with the Hindi text passed through Shown for Hindi, the form the
        // screen shows, not with the raw Devanagari.
        EXPECT_EQ(list->headerItem()->text(column), Shown(HindiText(hindi), Language::Hindi))
            << hindi;
    }
    // The header's font family must match the Hindi text font.
    EXPECT_EQ(list->header()->font().family(), TextFont(Language::Hindi, 13).family());
    const QString person = Child<QLabel>(*correction, "personLabel")->text();
    const char* const verdictWords[] = {"शुभ", "अशुभ", "सम"};
    // The person label is rich text: one verdict word, HTML-escaped, must end just before a
    // closing span. No English verdict may be left; avourable matches Favourable, Un-Favourable
    // and Unfavourable.
    EXPECT_TRUE(std::any_of(std::begin(verdictWords), std::end(verdictWords),
                            [&](const char* word) {
                                return person.contains(
                                    Shown(HindiText(word), Language::Hindi).toHtmlEscaped() +
                                    QStringLiteral("</span>"));
                            }))
        << person.toStdString();
    EXPECT_FALSE(person.contains("avourable") || person.contains("Neutral"));

    QTest::mouseClick(Child<QPushButton>(*correction, "printButton"), Qt::LeftButton);
    // There is exactly one job. Its first page is joined into one string, with a newline after
    // each line.
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    std::string printed;
    for (const RecordedLine& line : fakes.printouts.jobs[0].pages().front().lines) {
        printed += line.Text() + "\n";
    }
    for (const char* hindi : {"नाम सुधार", "जन्मांक", "वर्तनी", "नामांक"}) {
        EXPECT_NE(printed.find(hindi), std::string::npos) << hindi; // recorded as Devanagari
    }
    // The English title must not appear next to the Hindi one.
    EXPECT_EQ(printed.find("NAME CORRECTION"), std::string::npos);
    EXPECT_EQ(printed.find("Favourable"), std::string::npos);      // the verdicts are Hindi too
    EXPECT_NE(printed.find("R 2 + A 1 + M 4"), std::string::npos); // the working stays Latin
    correction->close();
}

// Each spelling says which change made it, and the line under the list says it for the
// spelling clicked, in the main screen's language: LAKSHMI NARAYANAN (birth number 2) is
// corrected by writing KSH as X.
TEST_F(NameCorrectionTest, TheChosenSpellingSaysWhichChangeWasMadeInTheScreensLanguage) {
    // There is one round per language. The same name and date give the same change, and only the
    // wording of the label under the list differs. 29/02/1992 is a valid date, since 1992 is a
    // leap year.
    const struct {
        const char* language;
        QString label;
    } cases[] = {
        {"English", QStringLiteral("LAXMI NARAYANAN: KSH \u2192 X in LAKSHMI")},
        {"Hindi", QStringLiteral("LAXMI NARAYANAN: LAKSHMI में KSH \u2192 X")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TypeAndLeave(Text1(), "LAKSHMI NARAYANAN");
        TypeAndLeave(Text2(), "29/02/1992");
        Combo1()->setFocus(Qt::TabFocusReason);
        // English is the first item, Hindi the last.
        QTest::keyClick(Combo1(), QString(c.language) == "English" ? Qt::Key_Home : Qt::Key_End);
        ASSERT_EQ(Combo1()->currentText(), c.language);
        Text1()->setFocus(Qt::TabFocusReason);
        NameCorrectionWindow* correction = OpenFromToolsMenu();
        ASSERT_NE(correction, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(correction));
        auto* list = Child<QTreeWidget>(*correction, "candidateList");
        QTreeWidgetItem* laxmi = nullptr;
        // The loop stops at the first row spelled LAXMI NARAYANAN; every other row leaves laxmi
        // null.
        for (int i = 0; i < list->topLevelItemCount() && !laxmi; ++i) {
            laxmi = list->topLevelItem(i)->text(0) == "LAXMI NARAYANAN" ? list->topLevelItem(i)
                                                                        : nullptr;
        }
        ASSERT_NE(laxmi, nullptr);
        EXPECT_EQ(laxmi->text(2), QStringLiteral("KSH \u2192 X"));
        // The row is scrolled into view first, since visualItemRect gives a point inside the
        // viewport only for a row that is shown.
        list->scrollToItem(laxmi);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(laxmi).center());
        // A plain click makes the row current, and the change label follows the current row.
        ASSERT_EQ(list->currentItem(), laxmi);
        auto* label = Child<QLabel>(*correction, "changeLabel");
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), c.label);
        // Each language's window is saved as a picture only when ORI9_SCREENSHOT_DIR is set.
        const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            correction->grab().save(QDir(folder).filePath(
                QStringLiteral("name-correction-changes-%1.png").arg(c.language)));
        }
        // The window must fit within 800 by 600.
        EXPECT_LE(correction->width(), 800);
        EXPECT_LE(correction->height(), 600);
        // Deleting the window ends this round's screen, so in the next round findChild finds only
        // the new window.
        delete correction;
    }
}

TEST_F(NameCorrectionTest, CtrlMAndEscGoBackToTheMainScreen) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_M, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        NameCorrectionWindow* correction = OpenFromToolsMenu();
        ASSERT_NE(correction, nullptr);
        // QPointer turns null if the window deletes itself on closing, so the check passes for a
        // window that was deleted as well as for one that is only hidden.
        QPointer<NameCorrectionWindow> open(correction);
        QWidget* list = Child<QTreeWidget>(*correction, "candidateList");
        list->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(list, key, modifiers);
        QApplication::processEvents();
        EXPECT_TRUE(open.isNull() || !open->isVisible()) << key;
        delete open.data(); // a closed screen goes; none is left for the next round
    }
}

TEST_F(NameCorrectionTest, WithoutACheckedPersonItSaysWhatToDo) {
    CurrentPerson nobody;
    // A CurrentPerson left at its defaults is passed in, and the window is built directly with no
    // parent. It must list nothing, and its label must begin with Check a name.
    NameCorrectionWindow correction(fakes.services(), nobody, nullptr);
    EXPECT_EQ(Child<QTreeWidget>(correction, "candidateList")->topLevelItemCount(), 0);
    EXPECT_TRUE(Child<QLabel>(correction, "personLabel")->text().startsWith("Check a name"));
}

// A picture of the screen for the docs folder, written when ORI9_SCREENSHOT_DIR names one.
TEST_F(NameCorrectionTest, Screenshot) {
    CurrentPerson person;
    // The person is filled in by hand instead of through the main screen: accepted, a name, a
    // date, birth number 3, and the name's total as luckyNumber.
    person.accepted = true;
    person.nameOk = "SUNITA DEVI SHARMA";
    person.dateOfBirth = Date{12, 8, 1985};
    person.birthNumber = 3;
    person.luckyNumber = ReadName(person.nameOk).total;
    NameCorrectionWindow correction(fakes.services(), person, nullptr);
    correction.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&correction));
    const QImage image = correction.grab().toImage();
    // The grab must be wider than 400 pixels. The file is written only when the folder is named.
    EXPECT_GT(image.width(), 400);
    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("name-correction.png"))));
    }
}

} // namespace
} // namespace ori9
