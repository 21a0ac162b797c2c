#pragma once

#include "services/help_viewer.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace ori9 {

// The program's own help window: a page browser with Back, Forward and Contents
// buttons over the help pages built into the program. Two books are built in: "Help"
// (how to use the program) and "ProductsServices".
class HelpWindow : public QDialog {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The names of the built-in books, and the contents page of one of them.
    static QStringList Books();
    static QUrl ContentsPage(const QString& book);

    // Opens a book at its contents page; an unknown book opens "Help".
    void ShowBook(const QString& book);

    QString Book() const { return m_book; }
    QUrl CurrentPage() const;
    QTextBrowser* Browser() const { return m_browser; }

  private:
    void UpdateButtons();

    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_contents;
    QString m_book;
};

// The help service of the real program: one help window, opened over the owner and
// kept for the next request.
class HelpBrowser final : public HelpViewer {
  public:
    HelpBrowser() = default;
    HelpBrowser(const HelpBrowser&) = delete;
    HelpBrowser& operator=(const HelpBrowser&) = delete;
    ~HelpBrowser() override;

    void ShowContents(const QString& book, QWidget* owner) override;

    HelpWindow* Window() const { return m_window; }

  private:
    QPointer<HelpWindow> m_window;
};

} // namespace ori9
