/*
 * Builds the program's main window: a child-window area whose background holds the main screen, a
 * menu bar whose items are named and kept in m_actions, and a status bar with lock-key, date and
 * register panels. Items that open screens start disabled with an empty callback.
 * InstallScreenOpeners then enables and wires every item that the ScreenOpeners() registry names,
 * and the main screen's buttons reach the same openers through OpenForButton. An application-wide
 * event filter keeps the unframed main screen sized to the area and tracks the lock keys. Closing
 * asks the exit question and runs the closing backup around the goodbye screen before restoring
 * the display mode.
 */
#include "shell/ui/main_window.h"

#include "services/client_store_passphrase.h"

#include "core/message_texts.h"
#include "shell/ui/backup_menu.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/record_screen_openers.h"
#include "shell/ui/screen_openers.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace ori9 {

// m_printouts is declared before m_services, so it is built first and m_services can hold it in
// place of services.printouts. Every printout the screens make through m_services then passes the
// letterhead step, which runs FillInLetterhead with the printing widget as the editors' parent.
MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent),
      m_printouts(services.printouts, services.messages, services.clients,
                  [this](QWidget* printing) { FillInLetterhead(*this, printing); }),
      m_services{services.messages,    services.clock,   services.displayMode, services.help,
                 services.farewell,    services.data,    m_printouts,          services.stores,
                 services.passphrases, services.clients, services.choices} {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(messages::kMainWindowCaption));
    // The display-settings step: remember the screen, work at 800 x 600.
    m_services.displayMode.SwitchTo800x600(this);
    // Made for 800 x 600; a larger window gives the screens more room.
    resize(800, 600);
    setMinimumSize(800, 600);

    m_mdi = new QMdiArea(this);
    // The gradient runs diagonally across the first 800 x 600 pixels, dark red at the top left to
    // orange at the bottom right; beyond that corner the end colour continues.
    QLinearGradient background(0, 0, 800, 600);
    background.setColorAt(0, QColor(120, 30, 20));
    background.setColorAt(1, QColor(230, 150, 40));
    m_mdi->setBackground(background);
    setCentralWidget(m_mdi);

    // The main screen lies on the child-window area itself, filling it, until the first
    // child window opens; only then is it framed as a child window (the frame costs a good
    // part of the start-up, and looks the same).
    m_mainScreen = new MainScreen(m_services, QStringLiteral("English"), m_mdi->viewport());
    // Sized once here; until ChildWindowArea frames it, the event filter resizes it on every
    // viewport resize.
    m_mainScreen->setGeometry(m_mdi->viewport()->rect());

    // close() goes through closeEvent, so the exit question still applies to this request.
    connect(m_mainScreen, &MainScreen::closeMainWindowRequested, this, [this] { close(); });
    connect(m_mainScreen, &MainScreen::helpRequested, this,
            [this] { m_services.help.ShowContents(QStringLiteral("Help"), m_mainScreen); });
    connect(m_mainScreen, &MainScreen::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, 6000); });

    // Menus must exist before the openers are installed, because InstallScreenOpeners finds items
    // by object name in m_actions and asserts each one. The filter comes last, once m_mdi and the
    // panels it touches exist.
    BuildMenus();
    BuildStatusBar();
    InstallScreenOpeners();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

QAction* MainWindow::AddItem(QMenu* menu, const QString& caption, const QString& name,
                             std::function<void()> run, bool enabled) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setEnabled(enabled);
    // The callback is moved into the connection and lives as long as the item.
    connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
    // Kept under its object name so that Action, SetBackups, SetRegisterChooser and
    // InstallScreenOpeners can find it; a repeated name replaces the earlier entry.
    m_actions[name] = item;
    return item;
}

// An item that opens a screen: the screen registry enables it and gives it its action.
QAction* MainWindow::AddScreenItem(QMenu* menu, const QString& caption, const QString& name) {
    // Disabled and inert until something enables it: InstallScreenOpeners for the items an opener
    // names, SetRegisterChooser or BackupMenu for the others.
    return AddItem(
        menu, caption, name, [] {}, false);
}

void MainWindow::SetRegisterChooser(std::function<void()> choose) {
    if (QAction* item = Action(QStringLiteral("registerItem"))) {
        // Drops every connection from the item to this window, including the empty callback
        // AddScreenItem gave it. A second call therefore replaces the earlier chooser instead of
        // running both. If no registerItem exists, nothing happens.
        item->disconnect(this);
        connect(item, &QAction::triggered, this, [choose = std::move(choose)] { choose(); });
        item->setEnabled(true);
    }
}

void MainWindow::SetBackups(Backups& backups) {
    // Takes the three File items made by BuildFileMenu and is owned by this window. It is kept in
    // m_backupMenu so that closeEvent can run the closing backup; without a call here, closeEvent
    // skips it.
    m_backupMenu = new BackupMenu(m_services, backups,
                                  {Action(QStringLiteral("backupNowItem")),
                                   Action(QStringLiteral("backupFolderItem")),
                                   Action(QStringLiteral("lastBackupItem"))},
                                  this);
}

QAction* MainWindow::Action(const QString& objectName) const {
    const auto found = m_actions.find(objectName);
    // Null for any name that was never added.
    return found == m_actions.end() ? nullptr : found->second;
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    BuildFileMenu(*bar);
    QMenu* daily = bar->addMenu(QStringLiteral("&Daily"));
    AddScreenItem(daily, QStringLiteral("&General Prediction"), QStringLiteral("Dailymnu1"));
    AddScreenItem(daily, QStringLiteral("&Share Prediction"), QStringLiteral("Dailymnu2"));

    QMenu* match = bar->addMenu(QStringLiteral("&Match-Making"));
    AddScreenItem(match, QStringLiteral("&Detailed"), QStringLiteral("Matchmnu1"));

    QMenu* query = bar->addMenu(QStringLiteral("&Query"));
    AddScreenItem(query, QStringLiteral("By &Name"), QStringLiteral("Querrymnu1"));
    AddScreenItem(query, QStringLiteral("By &Date of Birth"), QStringLiteral("Querrymnu2"));
    AddScreenItem(query, QStringLiteral("&Today  (\u0906\u091C)"), QStringLiteral("todayItem"));

    QMenu* header = bar->addMenu(QStringLiteral("H&eader"));
    AddScreenItem(header, QStringLiteral("&Master"), QStringLiteral("Headermnu1"));
    AddScreenItem(header, QStringLiteral("&Footer"), QStringLiteral("Headermnu2"));

    BuildReportMenus(*bar);

    QMenu* charts = bar->addMenu(QStringLiteral("&Charts"));
    AddScreenItem(charts, QStringLiteral("&Alpha Value"), QStringLiteral("Chartsmnu1"));
    AddScreenItem(charts, QStringLiteral("&Favourable Chart"), QStringLiteral("Chartsmnu2"));
    AddScreenItem(charts, QStringLiteral("&Bad Numbers Chart"), QStringLiteral("Chartsmnu3"));

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    AddScreenItem(tools, QStringLiteral("&Name Correction"), QStringLiteral("Toolsmnu1"));
    AddScreenItem(tools, QStringLiteral("&Lucky Days"), QStringLiteral("Toolsmnu2"));
    AddScreenItem(tools, QStringLiteral("Number &Screening"), QStringLiteral("Toolsmnu3"));
    AddScreenItem(tools, QStringLiteral("&Readings"), QStringLiteral("Toolsmnu4"));
    AddScreenItem(tools, QStringLiteral("Lo Shu &Grid"), QStringLiteral("Toolsmnu5"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("&How to use"), QStringLiteral("Helpmnu1"),
            [this] { m_services.help.ShowContents(QStringLiteral("Help"), this); });
    AddScreenItem(help, QStringLiteral("&About ORI-9 Numerology"), QStringLiteral("Helpmnu2"));

    // The two items on the bar itself.
    // No Alt key: P is the Print menu's, and every other letter of the caption belongs to a
    // menu or to a control of the screens below the bar. The item is reached by mouse, or
    // by F10 and the arrow keys.
    QAction* products = bar->addAction(QStringLiteral("ProductsServices"));
    products->setObjectName(QStringLiteral("Productsmnu"));
    connect(products, &QAction::triggered, this,
            [this] { m_services.help.ShowContents(QStringLiteral("ProductsServices"), this); });
    // Registered by hand, since AddItem only adds to menus, so that Action can find it like the
    // others.
    m_actions[products->objectName()] = products;
    // Fewer leading blanks than the old caption had: with the Tools menu the bar is fuller,
    // and the item must not be pushed out of sight.
    QAction* ours = bar->addAction(QStringLiteral("    Our Products/Services"));
    ours->setObjectName(QStringLiteral("Ourmnu"));
    connect(ours, &QAction::triggered, this,
            [this] { m_services.help.ShowContents(QStringLiteral("ProductsServices"), this); });
    m_actions[ours->objectName()] = ours;
}

void MainWindow::BuildFileMenu(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    AddItem(file, QStringLiteral("&New"), QStringLiteral("Filemnu1"), [this] { ShowMainScreen(); });
    AddScreenItem(file, QStringLiteral("&Open"), QStringLiteral("Filemnu2"));
    AddScreenItem(file, QStringLiteral("Print Pre&view"), QStringLiteral("Filemnu4"));
    AddScreenItem(file, QStringLiteral("Print &Batch..."), QStringLiteral("batchPrintItem"));
    AddItem(file, QStringLiteral("Pass&phrase..."), QStringLiteral("passphraseItem"), [this] {
        // The stores are fetched each time the item is clicked, so the change applies to whatever
        // stores are current then.
        ChangeClientStorePassphrase(m_services.stores.Get(), m_services.clients,
                                    m_services.passphrases, m_services.messages);
    });
    AddScreenItem(file, QStringLiteral("&Register..."), QStringLiteral("registerItem"));
    file->addSeparator();
    AddScreenItem(file, QStringLiteral("Back&up Now"), QStringLiteral("backupNowItem"));
    AddScreenItem(file, QStringLiteral("Backup &Folder..."), QStringLiteral("backupFolderItem"));
    // The caption starts as kNoBackupYet; BackupMenu receives this item as its third action.
    AddScreenItem(file, QString::fromLatin1(messages::kNoBackupYet),
                  QStringLiteral("lastBackupItem"));
    file->addSeparator();
    AddItem(file, QStringLiteral("&Exit"), QStringLiteral("Filemnu3"), [this] { close(); });
}

// Show: the readings on screen; Print: the readings on paper, and the print options.
void MainWindow::BuildReportMenus(QMenuBar& bar) {
    QMenu* show = bar.addMenu(QStringLiteral("&Show"));
    QMenu* lucky = show->addMenu(QStringLiteral("&Lucky Number"));
    const char* luckyItems[] = {"&Name Value", "&First Alphabet", "&All"};
    int index = 1;
    // Object names are a prefix plus a running number from 1. The three Lucky Number items become
    // SShowmnu11, SShowmnu12 and SShowmnu13, and the nine Birth Number items become SShowmnu21 to
    // SShowmnu29.
    for (const char* caption : luckyItems) {
        AddScreenItem(lucky, QString::fromLatin1(caption),
                      QStringLiteral("SShowmnu1%1").arg(index++));
    }
    QMenu* birth = show->addMenu(QStringLiteral("&Birth Number"));
    const char* birthItems[] = {"&General - I",
                                "G&eneral - II",
                                "Ge&neral - III",
                                "&Sun Sign",
                                "&Repetition of Number",
                                "&Yearly Prediction",
                                "&Monthly Predictions",
                                "&Daily Predictions",
                                "&All"};
    index = 1;
    for (const char* caption : birthItems) {
        AddScreenItem(birth, QString::fromLatin1(caption),
                      QStringLiteral("SShowmnu2%1").arg(index++));
    }

    QMenu* print = bar.addMenu(QStringLiteral("&Print"));
    const char* printItems[] = {"&Title Page",         "&Lucky Number",
                                "&First Alphabet",     "&General - I",
                                "G&eneral - II",       "Ge&neral - III",
                                "S&un Sign",           "&Repetition of Number",
                                "&Yearly Predictions", "&Monthly Predictions",
                                "&Daily Predictions",  "&All",
                                "&SELECT  OPTIONS"};
    // Printmnu1 to Printmnu13 in caption order, with Title Page as 1 and SELECT OPTIONS as 13.
    index = 1;
    for (const char* caption : printItems) {
        AddScreenItem(print, QString::fromLatin1(caption),
                      QStringLiteral("Printmnu%1").arg(index++));
    }
}

void MainWindow::BuildStatusBar() {
    // Each panel is a sunken, centred label at least 60 px wide. Panels are appended at the right
    // in call order: CAPS, NUM, INS, then the date.
    auto panel = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(60);
        label->setAlignment(Qt::AlignCenter);
        statusBar()->addPermanentWidget(label);
        return label;
    };
    m_capsPanel = panel(QStringLiteral("CAPS"));
    m_numPanel = panel(QStringLiteral("NUM"));
    m_insertPanel = panel(QStringLiteral("INS"));
    m_datePanel = panel(QString::fromStdString(FormatDate(m_services.clock.Today())));
    // Which register the desk is on, and whether it answers.
    m_registerPanel = new QLabel(this);
    m_registerPanel->setObjectName(QStringLiteral("registerPanel"));
    // Index 0 places it left of the four fixed panels.
    statusBar()->insertPermanentWidget(0, m_registerPanel);
    connect(&m_services.clients, &RegisterWorker::registerChanged, this,
            [this] { ShowRegister(); });
    connect(&m_services.clients, &RegisterWorker::answeringChanged, this,
            [this] { ShowRegister(); });
    // Another program changed the register's passphrase: asked once, however many requests
    // found the key no longer fitting.
    connect(&m_services.clients, &RegisterWorker::keyChanged, this, [this] {
        // Further keyChanged signals that arrive while the question is open return here. The flag
        // is cleared only after the question is done, so a burst of failing requests produces one
        // question.
        if (m_askingChangedKey) {
            return;
        }
        m_askingChangedKey = true;
        OpenClientStoreWithChangedPassphrase(m_services.stores.Get(), m_services.clients,
                                             m_services.passphrases, m_services.messages);
        m_askingChangedKey = false;
    });
    // Sets the starting state before any register signal arrives.
    ShowRegister();
    // The date panel follows the clock when the program runs past midnight.
    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, [this] {
        m_datePanel->setText(QString::fromStdString(FormatDate(m_services.clock.Today())));
    });
    // Fires every 60 000 ms, so the panel shows the new date within a minute of midnight.
    tick->start(60 * 1000);
    // The panels start from the flags rather than the keyboard: CAPS and NUM appear greyed and INS
    // lit, since only m_insert starts true.
    UpdateKeyboardPanels();
}

void MainWindow::ShowRegister() {
    const QString place = m_services.clients.PlaceKnown();
    // An empty place hides the panel altogether; its text is still kept current.
    m_registerPanel->setVisible(!place.isEmpty());
    const QString text =
        QString::fromLatin1(m_services.clients.Answering() ? messages::kRegisterAnswering
                                                           : messages::kRegisterNotAnswering)
            .arg(place);
    m_registerPanel->setToolTip(text);
    // The text is elided in the middle to at most 420 pixels; the tooltip keeps the whole text.
    m_registerPanel->setText(m_registerPanel->fontMetrics().elidedText(text, Qt::ElideMiddle, 420));
    // An empty style sheet gives the default look when the register answers, and red bold text
    // when it does not.
    m_registerPanel->setStyleSheet(m_services.clients.Answering()
                                       ? QString()
                                       : QStringLiteral("color: #b00000; font-weight: bold"));
}

void MainWindow::UpdateKeyboardPanels() {
    // Lit means an enabled label; off means a disabled, greyed one.
    auto paint = [](QLabel* label, bool on) { label->setEnabled(on); };
    paint(m_capsPanel, m_caps);
    paint(m_numPanel, m_num);
    paint(m_insertPanel, m_insert);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the whole application, including the viewport's resizes. Once
    // m_mainScreenFrame exists, the maximised subwindow sizes the screen instead.
    if (event->type() == QEvent::Resize && watched == m_mdi->viewport() && !m_mainScreenFrame) {
        m_mainScreen->setGeometry(m_mdi->viewport()->rect());
    }
    // The keyboard panels follow the lock keys as they are pressed in the program.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_Insert) {
            (key == Qt::Key_CapsLock ? m_caps : key == Qt::Key_NumLock ? m_num : m_insert) ^= true;
            UpdateKeyboardPanels();
        }
    }
    // Events are always passed on, never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::InstallScreenOpeners() {
    // Each opener names the menu items it serves and, optionally, one main-screen button. Every
    // named item and button must exist, as the asserts check.
    for (const ScreenOpener& opener : ScreenOpeners()) {
        for (const QString& item : opener.menuItems) {
            QAction* menuItem = Action(item);
            Q_ASSERT_X(menuItem, "InstallScreenOpeners", qPrintable(item));
            menuItem->setEnabled(true);
            // The opener runs with this window as host. The empty callback from AddScreenItem
            // still fires alongside it and does nothing.
            connect(menuItem, &QAction::triggered, this, [this, &opener] { opener.open(*this); });
        }
        if (!opener.button.isEmpty()) {
            QPushButton* button = m_mainScreen->ScreenButton(opener.button);
            Q_ASSERT_X(button, "InstallScreenOpeners", qPrintable(opener.button));
            button->setEnabled(true);
            // An empty tooltip replaces whatever the disabled button showed.
            button->setToolTip({});
        }
    }
    // The main screen asks for screens by button name, and OpenForButton maps that name back to
    // its opener.
    connect(m_mainScreen, &MainScreen::screenRequested, this, &MainWindow::OpenForButton);
}

void MainWindow::OpenForButton(const QString& button) {
    for (const ScreenOpener& opener : ScreenOpeners()) {
        // The first opener with that button wins; a name no opener lists opens nothing.
        if (opener.button == button) {
            opener.open(*this);
            return;
        }
    }
}

QMdiArea& MainWindow::ChildWindowArea() {
    // The first call frames the main screen in a frameless subwindow, maximised so it still fills
    // the area. Later calls only return the area.
    if (!m_mainScreenFrame) {
        // Focus is captured before addSubWindow reparents the screen, which can move the focus
        // elsewhere.
        QWidget* focused = QApplication::focusWidget();
        m_mainScreenFrame = m_mdi->addSubWindow(m_mainScreen, Qt::FramelessWindowHint);
        m_mainScreenFrame->showMaximized();
        m_mainScreen->show();
        if (focused && m_mainScreen->isAncestorOf(focused)) {
            focused->setFocus(); // framing moved the screen, not the operator's place on it
        }
    }
    return *m_mdi;
}

void MainWindow::ShowMainScreen() {
    if (m_mainScreenFrame) {
        // Once framed, the screen is brought back by maximising its frame again.
        m_mainScreenFrame->showMaximized();
    }
    m_mainScreen->show();
    // FocusName puts the operator on the name field.
    m_mainScreen->FocusName();
}

void MainWindow::ShowReport(ReportItem item) {
    const CurrentPerson person = m_mainScreen->Current();
    // Ypred, Mpred and Dpred need the main screen's yearly, monthly or daily box ticked; every
    // other item goes on.
    if ((item == ReportItem::Ypred && !person.yearly) ||
        (item == ReportItem::Mpred && !person.monthly) ||
        (item == ReportItem::Dpred && !person.daily)) {
        return; // a period item opens nothing while its box is clear
    }
    // The main screen can decline, and then nothing opens.
    if (!m_mainScreen->ConfirmPersonForReport()) {
        return;
    }
    // The item is set before opening, so the report window reads it through ShownItem.
    m_shownItem = item;
    OpenForButton(QStringLiteral("previewButton")); // the report window, as Preview opens it
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Set only at the end of an accepted close, so a later close event goes straight through
    // without asking again.
    if (m_closing) {
        event->accept();
        return;
    }
    m_mainScreen->PrepareForExit();
    // Any answer other than Yes keeps the program open and lets the main screen undo
    // PrepareForExit.
    if (m_services.messages.ExitQuestion() != Messages::Answer::Yes) {
        m_mainScreen->ExitCancelled();
        event->ignore();
        return;
    }
    // The backup is written while the goodbye screen shows.
    if (m_backupMenu) {
        // The backup starts before the goodbye screen and is finished after it, so the writing
        // overlaps the screen.
        m_backupMenu->StartClosingBackup();
    }
    m_services.farewell.ShowGoodbye(this);
    if (m_backupMenu) {
        m_backupMenu->FinishClosingBackup();
    }
    // ChooseClosing and the restore of the display mode run only on an accepted exit, after the
    // backup.
    m_mainScreen->ChooseClosing();
    m_services.displayMode.Restore();
    m_closing = true;
    event->accept();
}

} // namespace ori9
