/*
 * Builds the help dialog over the help pages compiled in as Qt resources, and the service that
 * keeps one such dialog. The constructor lays out Contents, Back and Forward (left) and Close
 * (right) over a QTextBrowser, wires them to the browser's history and opens the Help book. Every
 * change of page or history runs UpdateButtons, which sets the buttons and the window title.
 * HelpBrowser holds its window through a QPointer, so a window deleted on close or with its owner
 * reads null, and the next request builds a new one.
 */
#include "shell/ui/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help pages are compiled into the GUI library; a static library needs its
// resources registered by hand. Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterHelpPages() {
    // The flag is function-static and shared by all calls, so Q_INIT_RESOURCE runs once per
    // process however many help windows are built.
    static bool registered = false;
    if (!registered) {
        Q_INIT_RESOURCE(help);
        registered = true;
    }
}

namespace ori9 {

namespace {

const QString kHelpBook = QStringLiteral("Help");
const QString kProductsBook = QStringLiteral("ProductsServices");

// One look for every page, so the pages themselves hold only their words.
const QString kPageStyle =
    QStringLiteral("body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 11pt; }"
                   "h1 { color: #7a1f1f; font-size: 16pt; }"
                   "h2 { color: #7a1f1f; font-size: 13pt; }"
                   "td, th { padding: 3px 8px; }"
                   "th { background-color: #f2e6d9; }"
                   "a { color: #1f4f7a; }");

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser),
      m_back(new QPushButton(QStringLiteral("&Back"))),
      m_forward(new QPushButton(QStringLiteral("&Forward"))),
      m_contents(new QPushButton(QStringLiteral("&Contents"))) {
    // Registered before ShowBook at the end of the constructor loads the first qrc page.
    RegisterHelpPages();
    setWindowTitle(QStringLiteral("ORI-9 Numerology Help"));
    resize(640, 520);

    // Links are followed inside this browser, through setSource and its history, rather than
    // handed to the system's web browser.
    m_browser->setOpenExternalLinks(false);
    // Set before any page is loaded, because the default style sheet is applied when a document's
    // HTML is read.
    m_browser->document()->setDefaultStyleSheet(kPageStyle);

    auto* close = new QPushButton(QStringLiteral("C&lose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    // Contents reopens the index of the book now shown, not always Help.
    connect(m_contents, &QPushButton::clicked, this, [this] { ShowBook(m_book); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A page change or a change in the history brings the Back and Forward buttons and the title
    // up to date.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { UpdateButtons(); });
    connect(m_browser, &QTextBrowser::backwardAvailable, this, [this] { UpdateButtons(); });
    connect(m_browser, &QTextBrowser::forwardAvailable, this, [this] { UpdateButtons(); });

    ShowBook(kHelpBook);
}

QStringList HelpWindow::Books() {
    return {kHelpBook, kProductsBook};
}

QUrl HelpWindow::ContentsPage(const QString& book) {
    // For example, "Help" gives qrc:/help/Help/index.html. The name is not checked here.
    return QUrl(QStringLiteral("qrc:/help/%1/index.html").arg(book));
}

void HelpWindow::ShowBook(const QString& book) {
    // An unknown or empty name falls back to Help, so after construction m_book is one of Books().
    m_book = Books().contains(book) ? book : kHelpBook;
    m_browser->setSource(ContentsPage(m_book));
    UpdateButtons();
}

QUrl HelpWindow::CurrentPage() const {
    return m_browser->source();
}

void HelpWindow::UpdateButtons() {
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    // A page titled "Numbers" gives "ORI-9 Numerology Help - Numbers"; a page without a title
    // keeps the plain title.
    setWindowTitle(
        m_browser->documentTitle().isEmpty()
            ? QStringLiteral("ORI-9 Numerology Help")
            : QStringLiteral("ORI-9 Numerology Help - %1").arg(m_browser->documentTitle()));
}

// A window opened without an owner has no parent to take it down with it.
HelpBrowser::~HelpBrowser() {
    // m_window is a QPointer, so a window already deleted on close or by its owner reads null here
    // and the delete does nothing.
    delete m_window;
}

void HelpBrowser::ShowContents(const QString& book, QWidget* owner) {
    // A window is reused only while it belongs to the same owner. For a new owner the old one is
    // deleted and a new one is made as that owner's child, so it opens over the right window.
    if (!m_window || m_window->parentWidget() != owner) {
        delete m_window;
        m_window = new HelpWindow(owner);
        // Closing deletes the window; the QPointer then reads null and the next request builds a
        // fresh one.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // show, raise and activateWindow together bring a window that is already open behind others to
    // the front.
    m_window->ShowBook(book);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace ori9
