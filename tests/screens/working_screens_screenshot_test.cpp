// Pictures of the match-making, number-matching and birthday screens for the docs folder,
// written when ORI9_SCREENSHOT_DIR names a folder. Each picture must not be blank.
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
#include <QLineEdit>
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

    // Grabs the window, checks that it shows more than a few colours, and saves it.
    void Shoot(QWidget& window, const char* name) {
        window.show();
        QTest::qWait(50);
        const QImage image = window.grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                colours.insert(image.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 16) << name << " looks blank";
        const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(name))));
        }
    }
    static void Type(QWidget& window, const char* field, const QString& text) {
        auto* box = Child<QLineEdit>(window, field);
        box->clear();
        QTest::keyClicks(box, text);
    }

    TestServices fakes;
};

TEST_F(WorkingScreensScreenshotTest, MatchMakingInEnglishAndHindi) {
    for (const Language language : {Language::English, Language::Hindi}) {
        MatchMakingWindow window(
            fakes.services(), [language] { return language; }, EmptyLetterhead{});
        Type(window, "Text1", "RAVI KUMAR");
        Type(window, "Text2", "14/02/1975");
        Type(window, "Text3", "ANITA SHARMA");
        Type(window, "Text4", "18/02/1978");
        QTest::mouseClick(Child<QPushButton>(window, "matchingButton"), Qt::LeftButton);
        Shoot(window, language == Language::English ? "match-making-english.png"
                                                    : "match-making-hindi.png");
    }
}

TEST_F(WorkingScreensScreenshotTest, NumberMatching) {
    NumberMatchingWindow window(fakes.services(), Language::English, "24/07/1983");
    Type(window, "Text1", "DL 3C 4521");
    QTest::mouseClick(Child<QPushButton>(window, "matchingButton"), Qt::LeftButton);
    Shoot(window, "number-matching.png");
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
    Shoot(window, "birthday-letters.png");
}

} // namespace
} // namespace ori9
