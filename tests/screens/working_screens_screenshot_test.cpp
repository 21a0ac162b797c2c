// Pictures of the match-making, number-matching and birthday screens for the docs folder,
// written when ORI9_SCREENSHOT_DIR names a folder. Each picture must show the screen at its
// size with the result painted where the result belongs.
#include "matching/ui/match_making_window.h"
#include "numbers/ui/number_matching_window.h"
#include "records/ui/birthday_letters_window.h"
#include "store/client_store.h"
#include "support/qt_app.h"
#include "support/temp_folder.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

class WorkingScreensScreenshotTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // Grabs the window at its own size and saves it.
    static QImage Shoot(QWidget& window, const char* name) {
        window.show();
        QTest::qWait(50);
        const QImage image = window.grab().toImage();
        EXPECT_EQ(image.size(), window.size() * window.devicePixelRatio()) << name;
        const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name))));
        }
        return image;
    }
    // The part of the picture where the child lies, inside its frame.
    static QImage PartOf(const QImage& image, const QWidget& window, const QWidget& child) {
        const QRect area(child.mapTo(&window, QPoint(0, 0)), child.size());
        return image.copy(area.adjusted(4, 4, -4, -4));
    }
    // How many colours a picture holds: an empty box is one or two, text many more.
    static int Colours(const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        return static_cast<int>(colours.size());
    }
    static void Type(QWidget& window, const char* field, const QString& text) {
        auto* box = Child<QLineEdit>(window, field);
        box->clear();
        QTest::keyClicks(box, text);
    }

    TestServices fakes;
};

TEST_F(WorkingScreensScreenshotTest, MatchMakingInEnglishAndHindi) {
    QImage readings[2];
    for (const Language language : {Language::English, Language::Hindi}) {
        MatchMakingWindow window(
            fakes.services(), [language] { return language; }, EmptyLetterhead{});
        Type(window, "Text1", "RAVI KUMAR");
        Type(window, "Text2", "14/02/1975");
        Type(window, "Text3", "ANITA SHARMA");
        Type(window, "Text4", "18/02/1978");
        QTest::mouseClick(Child<QPushButton>(window, "matchingButton"), Qt::LeftButton);
        const QImage image =
            Shoot(window, language == Language::English ? "match-making-english.png"
                                                        : "match-making-hindi.png");
        const QString couple = Child<QLabel>(window, "coupleLabel")->text();
        EXPECT_TRUE(couple.startsWith("RAVI KUMAR:")) << couple.toStdString();
        EXPECT_TRUE(couple.contains("ANITA SHARMA")) << couple.toStdString();
        auto* list = Child<QListWidget>(window, "List1");
        EXPECT_GT(list->count(), 3);
        readings[language == Language::English ? 0 : 1] = PartOf(image, window, *list);
        EXPECT_GT(Colours(readings[language == Language::English ? 0 : 1]), 8)
            << "no reading painted in the list";
    }
    EXPECT_NE(readings[0], readings[1]); // the Hindi reading is another picture
}

TEST_F(WorkingScreensScreenshotTest, NumberMatching) {
    NumberMatchingWindow window(fakes.services(), Language::English, "24/07/1983");
    Type(window, "Text1", "DL 3C 4521");
    QTest::mouseClick(Child<QPushButton>(window, "matchingButton"), Qt::LeftButton);
    const QImage image = Shoot(window, "number-matching.png");
    // D 4 + L 3 + C 3 and the digits 3 4 5 2 1: 25, which is 7, against birth number 6.
    EXPECT_EQ(Child<QLineEdit>(window, "totalBox")->text(), "25");
    EXPECT_EQ(Child<QLineEdit>(window, "reducedBox")->text(), "7");
    EXPECT_EQ(Child<QLineEdit>(window, "birthNumberBox")->text(), "6");
    auto* verdict = Child<QLineEdit>(window, "Text3");
    EXPECT_FALSE(verdict->text().isEmpty());
    EXPECT_GT(Colours(PartOf(image, window, *verdict)), 8) << "no verdict painted";
}

TEST_F(WorkingScreensScreenshotTest, BirthdayLetters) {
    TempFolder folder;
    ClientStore store(folder.path() / "Base");
    store.AppendAll({
        {1, "RAVI KUMAR", {29, 2, 1980}, {1, 1, 2026}, "12 MALL ROAD", "CIVIL LINES", "DELHI"},
        {2, "ANITA SHARMA", {15, 2, 1975}, {3, 1, 2026}, "3 PARK STREET", "", "KOLKATA"},
        {3, "MOHAN LAL", {3, 8, 1990}, {9, 2, 2026}, "9 RING ROAD", "SECTOR 4", "PUNE"},
    });
    RegisterWorker worker(SourceFor([&store] { return &store; }),
                          RegisterWorker::Threading::Inline);
    BirthdayLettersWindow window(fakes.services(worker), store, [] { return Language::English; });
    const QImage image = Shoot(window, "birthday-letters.png");
    auto* grid = Child<QTableView>(window, "DataGrid1");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_GT(Colours(PartOf(image, window, *grid->viewport())), 8) << "no clients painted";
}

} // namespace
} // namespace ori9
