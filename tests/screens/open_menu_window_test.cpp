/*
 * Drives the client-opening screen through its widgets against fake services. It covers narrowing
 * the list by the reference and name boxes, opening a chosen client onto the main screen, and
 * pressing Open with an empty list. Before each test the fixture stores the same five clients. A
 * test either builds the window on its own or reaches it through the main window's menu action,
 * which is what connects the choice to the main screen. OpenFromMenu replaces `main` on each call,
 * so a second call in one test works on a new main window.
 */
#include "records/ui/open_menu_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "support/test_services.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

using Refs = std::vector<long long>;

class OpenMenuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        // Every expected list below relies on these five references: 1, 2, 10, 11 and 100. Only
        // RAVI is given a date here, but SITA is still expected to open with 05/08/1975.
        for (const ClientRecord& client :
             {Client(1, "RAM"), Client(2, "RAJ KUMAR"), Client(10, "O'NEIL"), Client(11, "SITA"),
              Client(100, "RAVI", Date{7, 3, 1990})}) {
            fakes.stores.clients->Append(client);
        }
    }

    // The open screen as the File menu opens it over the main window.
    OpenMenuWindow& OpenFromMenu() {
        main = std::make_unique<MainWindow>(fakes.services());
        main->show();
        // Clears the messages the main window may raise while it starts, so a test sees only those
        // raised by the open screen.
        fakes.messages.Clear();
        main->Action("Filemnu2")->trigger();
        // The open screen is looked up as a child of the main window, not through any reference
        // the action hands back.
        auto* open = main->findChild<OpenMenuWindow*>();
        EXPECT_NE(open, nullptr);
        EXPECT_TRUE(open->isVisible());
        return *open;
    }

    TestServices fakes;
    std::unique_ptr<MainWindow> main;
};

TEST_F(OpenMenuTest, ListsEveryClientAndNarrowsAsTheOperatorTypes) {
    OpenMenuWindow window(fakes.services(), [](const ClientRecord&) {});
    window.show();
    EXPECT_EQ(window.windowTitle(), " Open Menu");
    EXPECT_EQ(ListedRefs(window), (Refs{1, 2, 10, 11, 100}));

    // Reference matching is by leading digits. "1" keeps 1, 10, 11 and 100 but drops 2; "10" then
    // keeps only 10 and 100.
    TypeInto(window, "Text1", "1");
    EXPECT_EQ(ListedRefs(window), (Refs{1, 10, 11, 100}));
    TypeInto(window, "Text1", "10");
    EXPECT_EQ(ListedRefs(window), (Refs{10, 100}));

    // Small letters become capitals; the name box now decides the list.
    TypeInto(window, "Text2", "ra");
    EXPECT_EQ(Child<QLineEdit>(window, "Text2")->text(), "RA");
    // "RA" keeps RAM, RAJ KUMAR and RAVI (1, 2, 100), not the {10, 100} that the "10" still in the
    // reference box gave. Once the name box has text, it decides the list.
    EXPECT_EQ(ListedRefs(window), (Refs{1, 2, 100}));
    TypeInto(window, "Text2", "o'");
    // The apostrophe is matched as typed, so "O'" leaves only O'NEIL.
    EXPECT_EQ(ListedRefs(window), (Refs{10}));
    TypeInto(window, "Text2", "x");
    EXPECT_EQ(ListedRefs(window), Refs{});
    TypeInto(window, "Text2", "");
    // With the name box emptied, all five are expected again. The earlier reference text no longer
    // narrows the list.
    EXPECT_EQ(ListedRefs(window), (Refs{1, 2, 10, 11, 100}));
    // No message box appears for any filtering, including the one that empties the list.
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(OpenMenuTest, OpenPutsTheChosenClientOnTheMainScreen) {
    OpenMenuWindow& open = OpenFromMenu();
    EXPECT_EQ(main->Screen().Origin(), PersonOrigin::Typed);
    TypeInto(open, "Text2", "RAV");
    // "RAV" leaves RAVI as the only row, so Ctrl+O from the name box opens that client.
    QTest::keyClick(Child<QLineEdit>(open, "Text2"), Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(main->Screen().Origin(), PersonOrigin::SavedClients);
    EXPECT_EQ(Child<QLineEdit>(main->Screen(), "Text1")->text(), "RAVI");
    // Date{7, 3, 1990} is shown as "07/03/1990", so the fields run day, month, year and the
    // display pads to dd/mm/yyyy.
    EXPECT_EQ(Child<QLineEdit>(main->Screen(), "Text2")->text(), "07/03/1990");
    EXPECT_EQ(main->Screen().Current().nameOk, "RAVI");
    EXPECT_EQ(main->Screen().Current().dateOfBirth, (Date{7, 3, 1990}));
    EXPECT_FALSE(open.isVisible());

    // Opening the screen again starts the origin afresh.
    OpenFromMenu();
    // The new main window starts with the origin Typed, so opening does not carry over from the
    // one replaced.
    EXPECT_EQ(main->Screen().Origin(), PersonOrigin::Typed);
}

TEST_F(OpenMenuTest, ClickingARowChoosesTheClientToOpen) {
    OpenMenuWindow& open = OpenFromMenu();
    auto* grid = Child<QTableView>(open, "clientGrid");
    // Scrolling first keeps the cell inside the viewport, so visualRect gives a real place to
    // click. Row 3 of the five, in reference order, is SITA.
    grid->scrollTo(grid->model()->index(3, 1));
    const QRect cell = grid->visualRect(grid->model()->index(3, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    Click(open, "openButton");
    EXPECT_EQ(Child<QLineEdit>(main->Screen(), "Text1")->text(), "SITA");
    EXPECT_EQ(Child<QLineEdit>(main->Screen(), "Text2")->text(), "05/08/1975");
}

TEST_F(OpenMenuTest, OpenWithAnEmptyListChangesNothing) {
    OpenMenuWindow& open = OpenFromMenu();
    const QString nameBefore = Child<QLineEdit>(main->Screen(), "Text1")->text();
    // "999" matches no reference, so the list is empty when Open is pressed.
    TypeInto(open, "Text1", "999");
    Click(open, "openButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Choose a client in the list to open"});
    EXPECT_EQ(Child<QLineEdit>(main->Screen(), "Text1")->text(), nameBefore);
    EXPECT_EQ(main->Screen().Origin(), PersonOrigin::Typed);
    EXPECT_TRUE(open.isVisible());
    // Main Menu hides the screen even after a refused Open.
    Click(open, "mainMenuButton");
    EXPECT_FALSE(open.isVisible());
}

} // namespace
} // namespace ori9
