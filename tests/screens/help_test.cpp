/*
 * Checks the help window, the help browser that owns one and the about box, building a fresh
 * window in each test. Page sources are read straight from the program's Qt resources, and their
 * links are pulled out with a regular expression, so the walk over a book does not rest on how the
 * browser renders a page. The walk is a breadth-first search from each book's contents page. Its
 * count of visited pages is then set against the HTML files in that book's resource folder.
 */
#include "shell/ui/about_box.h"
#include "shell/ui/help_window.h"
#include "support/qt_app.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// Searches all descendants for an exact caption, ampersand included, and returns the first match
// or null; callers assert against null.
QPushButton* ButtonNamed(QWidget& window, const QString& caption) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Turns a qrc URL into a resource path, so qrc:/help/Help/keys.html is opened as
// :/help/Help/keys.html. A resource that cannot be opened gives an empty string, and so no links.
QString PageSource(const QUrl& page) {
    QFile file(QLatin1Char(':') + page.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every link target written in a page, resolved against the page.
QList<QUrl> LinksOf(const QUrl& page) {
    // Only double-quoted href values are captured. A relative target such as keys.html, found on a
    // page under qrc:/help/Help/, resolves to qrc:/help/Help/keys.html.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QList<QUrl> links;
    auto matches = href.globalMatch(PageSource(page));
    while (matches.hasNext()) {
        links << page.resolved(QUrl(matches.next().captured(1)));
    }
    return links;
}

TEST(HelpWindow, OpensEachBookAtItsContentsPage) {
    EnsureQtApp();
    HelpWindow window;
    for (const QString& book : HelpWindow::Books()) {
        window.ShowBook(book);
        EXPECT_EQ(window.Book(), book);
        EXPECT_EQ(window.CurrentPage(), HelpWindow::ContentsPage(book));
        EXPECT_FALSE(window.Browser()->toPlainText().trimmed().isEmpty()) << book.toStdString();
        EXPECT_FALSE(window.Browser()->documentTitle().isEmpty()) << book.toStdString();
    }
    // An unknown book falls back to the Help book's contents page.
    window.ShowBook(QStringLiteral("NoSuchBook"));
    EXPECT_EQ(window.CurrentPage(), HelpWindow::ContentsPage(QStringLiteral("Help")));
}

// Walks every page reachable from a book's contents: each link must name a page built
// into the program, the browser must show it, and no page of the book may be left out.
TEST(HelpWindow, EveryLinkResolvesAndEveryPageIsReachable) {
    EnsureQtApp();
    HelpWindow window;
    for (const QString& book : HelpWindow::Books()) {
        // seen holds each URL ever queued, so a page linked from many places is expanded only
        // once, while each link found is still loaded and checked.
        QSet<QUrl> seen{HelpWindow::ContentsPage(book)};
        QList<QUrl> toVisit{HelpWindow::ContentsPage(book)};
        while (!toVisit.isEmpty()) {
            const QUrl page = toVisit.takeFirst();
            for (const QUrl& link : LinksOf(page)) {
                const std::string where =
                    page.toString().toStdString() + " -> " + link.toString().toStdString();
                // These ASSERTs end the test at the first link that leaves the resources or names
                // a missing file.
                ASSERT_EQ(link.scheme(), "qrc") << where; // no links leave the program
                ASSERT_TRUE(QFile::exists(QLatin1Char(':') + link.path())) << where;
                window.Browser()->setSource(link);
                EXPECT_EQ(window.CurrentPage(), link) << where;
                EXPECT_FALSE(window.Browser()->toPlainText().trimmed().isEmpty()) << where;
                if (!seen.contains(link)) {
                    seen.insert(link);
                    toVisit << link;
                }
            }
        }
        // Only the counts are compared, and only HTML files lying directly in the book's folder
        // are listed.
        const QStringList pages =
            QDir(QStringLiteral(":/help/") + book).entryList({QStringLiteral("*.html")});
        EXPECT_EQ(seen.size(), pages.size()) << book.toStdString();
    }
}

TEST(HelpWindow, KeysPageNamesEveryKeyOfTheMainScreen) {
    EnsureQtApp();
    // The raw HTML is searched, so each shortcut must appear as literal text in the markup.
    const QString keys = PageSource(QUrl(QStringLiteral("qrc:/help/Help/keys.html")));
    for (const char* key :
         {"Ctrl+N", "Ctrl+B", "Ctrl+L", "Ctrl+Y", "Ctrl+M", "Ctrl+D", "Ctrl+V", "Ctrl+P", "Ctrl+S",
          "Ctrl+W", "Ctrl+G", "Ctrl+H", "Ctrl+C", "Ctrl+U", "Ctrl+X", "F1"}) {
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
    }
}

TEST(HelpWindow, BackForwardAndContentsButtonsMoveThroughTheHistory) {
    EnsureQtApp();
    HelpWindow window;
    const QUrl contents = HelpWindow::ContentsPage(QStringLiteral("Help"));
    const QUrl keys(QStringLiteral("qrc:/help/Help/keys.html"));
    QPushButton* back = ButtonNamed(window, QStringLiteral("&Back"));
    QPushButton* forward = ButtonNamed(window, QStringLiteral("&Forward"));
    QPushButton* toContents = ButtonNamed(window, QStringLiteral("&Contents"));
    ASSERT_TRUE(back && forward && toContents);
    // A new window has no history, so Back starts disabled; loading the keys page gives it one
    // entry to go back to.
    EXPECT_FALSE(back->isEnabled());

    window.Browser()->setSource(keys);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(window.CurrentPage(), contents);
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(window.CurrentPage(), keys);
    toContents->click();
    EXPECT_EQ(window.CurrentPage(), contents);
}

TEST(HelpBrowser, ShowsTheBookOverTheOwnerAndReusesItsWindow) {
    EnsureQtApp();
    QWidget owner;
    HelpBrowser help;
    help.ShowContents(QStringLiteral("ProductsServices"), &owner);
    HelpWindow* first = help.Window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), &owner);
    EXPECT_EQ(first->CurrentPage(), HelpWindow::ContentsPage(QStringLiteral("ProductsServices")));

    // Asking for a second book reuses the same window and only moves its page.
    help.ShowContents(QStringLiteral("Help"), &owner);
    EXPECT_EQ(help.Window(), first);
    EXPECT_EQ(first->CurrentPage(), HelpWindow::ContentsPage(QStringLiteral("Help")));
}

TEST(AboutBox, ShowsTheHeaderTheProgramsNameAndWhatItDoes) {
    EnsureQtApp();
    AboutBox about(QStringLiteral("Sharma Numerology Centre, Jaipur"));
    QStringList texts;
    // Label texts are gathered whole, so each expected string must be one label's entire text.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("Sharma Numerology Centre, Jaipur"));
    EXPECT_TRUE(texts.contains("ORI-9 Numerology 2.0"));
    EXPECT_TRUE(texts.contains(AboutBox::Description()));
    EXPECT_FALSE(about.isModal());
}

} // namespace
} // namespace ori9
