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

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent),
      m_printouts(services.printouts, services.messages, services.clients,
                  [this](QWidget* printing) { FillInLetterhead(*this, printing); }),
      m_services{services.messages,    services.clock,  services.displayMode, services.help,
                 services.farewell,    services.data,   m_printouts,          services.stores,
                 services.passphrases, services.clients} {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(messages::kMainWindowCaption));
    // The display-settings step: remember the screen, work at 800 x 600.
    m_services.displayMode.SwitchTo800x600(this);
    // Made for 800 x 600; a larger window gives the screens more room.
    resize(800, 600);
    setMinimumSize(800, 600);

    m_mdi = new QMdiArea(this);
    QLinearGradient background(0, 0, 800, 600);
    background.setColorAt(0, QColor(120, 30, 20));
    background.setColorAt(1, QColor(230, 150, 40));
    m_mdi->setBackground(background);
    setCentralWidget(m_mdi);

    frm2 = 0;
    lng = QStringLiteral("English");
    // The main screen lies on the child-window area itself, filling it, until the first
    // child window opens; only then is it framed as a child window (the frame costs a good
    // part of the start-up, and looks the same).
    m_form1 = new MainScreen(m_services, lng, m_mdi->viewport());
    m_form1->setGeometry(m_mdi->viewport()->rect());

    connect(m_form1, &MainScreen::closeMainWindowRequested, this, [this] { close(); });
    connect(m_form1, &MainScreen::helpRequested, this,
            [this] { m_services.help.ShowContents(QStringLiteral("Help"), m_form1); });
    connect(m_form1, &MainScreen::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, 6000); });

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
    connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
    m_actions[name] = item;
    return item;
}

void MainWindow::SetRegisterChooser(std::function<void()> choose) {
    if (QAction* item = Action(QStringLiteral("registerItem"))) {
        item->disconnect(this);
        connect(item, &QAction::triggered, this, [choose = std::move(choose)] { choose(); });
        item->setEnabled(true);
    }
}

void MainWindow::SetBackups(Backups& backups) {
    m_backupMenu = new BackupMenu(m_services, backups,
                                  {Action(QStringLiteral("backupNowItem")),
                                   Action(QStringLiteral("backupFolderItem")),
                                   Action(QStringLiteral("lastBackupItem"))},
                                  this);
}

QAction* MainWindow::Action(const QString& objectName) const {
    const auto found = m_actions.find(objectName);
    return found == m_actions.end() ? nullptr : found->second;
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Items that open a screen are enabled and given their action by the screen registry.
    const auto screen = [] {};

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    AddItem(file, QStringLiteral("&New"), QStringLiteral("Filemnu1"), [this] { ShowMainScreen(); });
    AddItem(file, QStringLiteral("&Open"), QStringLiteral("Filemnu2"), screen, false);
    AddItem(file, QStringLiteral("Print Pre&view"), QStringLiteral("Filemnu4"), screen, false);
    AddItem(file, QStringLiteral("Print &Batch..."), QStringLiteral("batchPrintItem"), screen,
            false);
    AddItem(file, QStringLiteral("Pass&phrase..."), QStringLiteral("passphraseItem"), [this] {
        ChangeClientStorePassphrase(m_services.stores.Get(), m_services.clients,
                                    m_services.passphrases, m_services.messages);
    });
    AddItem(file, QStringLiteral("&Register..."), QStringLiteral("registerItem"), screen, false);
    file->addSeparator();
    AddItem(file, QStringLiteral("Back&up Now"), QStringLiteral("backupNowItem"), screen, false);
    AddItem(file, QStringLiteral("Backup &Folder..."), QStringLiteral("backupFolderItem"), screen,
            false);
    AddItem(file, QString::fromLatin1(messages::kNoBackupYet), QStringLiteral("lastBackupItem"),
            screen, false);
    file->addSeparator();
    AddItem(file, QStringLiteral("&Exit"), QStringLiteral("Filemnu3"), [this] {
        frm2 = 1;
        close();
    });

    QMenu* daily = bar->addMenu(QStringLiteral("&Daily"));
    AddItem(daily, QStringLiteral("&General Prediction"), QStringLiteral("Dailymnu1"), screen,
            false);
    AddItem(daily, QStringLiteral("&Share Prediction"), QStringLiteral("Dailymnu2"), screen, false);

    QMenu* match = bar->addMenu(QStringLiteral("&Match-Making"));
    AddItem(match, QStringLiteral("&Detailed"), QStringLiteral("Matchmnu1"), screen, false);

    QMenu* query = bar->addMenu(QStringLiteral("&Query"));
    AddItem(query, QStringLiteral("By &Name"), QStringLiteral("Querrymnu1"), screen, false);
    AddItem(query, QStringLiteral("By &Date of Birth"), QStringLiteral("Querrymnu2"), screen,
            false);

    QMenu* header = bar->addMenu(QStringLiteral("H&eader"));
    AddItem(header, QStringLiteral("&Master"), QStringLiteral("Headermnu1"), screen, false);
    AddItem(header, QStringLiteral("&Footer"), QStringLiteral("Headermnu2"), screen, false);

    QMenu* show = bar->addMenu(QStringLiteral("&Show"));
    QMenu* lucky = show->addMenu(QStringLiteral("&Lucky Number"));
    const char* luckyItems[] = {"&Name Value", "&First Alphabet", "&All"};
    int index = 1;
    for (const char* caption : luckyItems) {
        AddItem(lucky, QString::fromLatin1(caption), QStringLiteral("SShowmnu1%1").arg(index++),
                screen, false);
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
        AddItem(birth, QString::fromLatin1(caption), QStringLiteral("SShowmnu2%1").arg(index++),
                screen, false);
    }

    QMenu* print = bar->addMenu(QStringLiteral("&Print"));
    const char* printItems[] = {"&Title Page",         "&Lucky Number",
                                "&First Alphabet",     "&General - I",
                                "G&eneral - II",       "Ge&neral - III",
                                "S&un Sign",           "&Repetition of Number",
                                "&Yearly Predictions", "&Monthly Predictions",
                                "&Daily Predictions",  "&All",
                                "&SELECT  OPTIONS"};
    index = 1;
    for (const char* caption : printItems) {
        AddItem(print, QString::fromLatin1(caption), QStringLiteral("Printmnu%1").arg(index++),
                screen, false);
    }

    QMenu* charts = bar->addMenu(QStringLiteral("&Charts"));
    AddItem(charts, QStringLiteral("&Alpha Value"), QStringLiteral("Chartsmnu1"), screen, false);
    AddItem(charts, QStringLiteral("&Favourable Chart"), QStringLiteral("Chartsmnu2"), screen,
            false);
    AddItem(charts, QStringLiteral("&Bad Numbers Chart"), QStringLiteral("Chartsmnu3"), screen,
            false);

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    AddItem(tools, QStringLiteral("&Name Correction"), QStringLiteral("Toolsmnu1"), screen, false);
    AddItem(tools, QStringLiteral("&Lucky Days"), QStringLiteral("Toolsmnu2"), screen, false);
    AddItem(tools, QStringLiteral("Number &Screening"), QStringLiteral("Toolsmnu3"), screen, false);
    AddItem(tools, QStringLiteral("&Readings"), QStringLiteral("Toolsmnu4"), screen, false);
    AddItem(tools, QStringLiteral("Lo Shu &Grid"), QStringLiteral("Toolsmnu5"), screen, false);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("&How to use"), QStringLiteral("Helpmnu1"),
            [this] { m_services.help.ShowContents(QStringLiteral("Help"), this); });
    AddItem(help, QStringLiteral("&About ORI-9 Numerology"), QStringLiteral("Helpmnu2"), screen,
            false);

    // No Alt key: P is the Print menu's, and every other letter of the caption belongs to a
    // menu or to a control of the screens below the bar. The item is reached by mouse, or
    // by F10 and the arrow keys.
    QAction* products = bar->addAction(QStringLiteral("ProductsServices"));
    products->setObjectName(QStringLiteral("Productsmnu"));
    connect(products, &QAction::triggered, this,
            [this] { m_services.help.ShowContents(QStringLiteral("ProductsServices"), this); });
    m_actions[products->objectName()] = products;
    // Fewer leading blanks than the old caption had: with the Tools menu the bar is fuller,
    // and the item must not be pushed out of sight.
    QAction* ours = bar->addAction(QStringLiteral("    Our Products/Services"));
    ours->setObjectName(QStringLiteral("Ourmnu"));
    connect(ours, &QAction::triggered, this,
            [this] { m_services.help.ShowContents(QStringLiteral("ProductsServices"), this); });
    m_actions[ours->objectName()] = ours;
}

void MainWindow::BuildStatusBar() {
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
    statusBar()->insertPermanentWidget(0, m_registerPanel);
    connect(&m_services.clients, &RegisterWorker::registerChanged, this,
            [this] { ShowRegister(); });
    connect(&m_services.clients, &RegisterWorker::answeringChanged, this,
            [this] { ShowRegister(); });
    // Another program changed the register's passphrase: asked once, however many requests
    // found the key no longer fitting.
    connect(&m_services.clients, &RegisterWorker::keyChanged, this, [this] {
        if (m_askingChangedKey) {
            return;
        }
        m_askingChangedKey = true;
        OpenClientStoreWithChangedPassphrase(m_services.stores.Get(), m_services.clients,
                                             m_services.passphrases, m_services.messages);
        m_askingChangedKey = false;
    });
    ShowRegister();
    // The date panel follows the clock when the program runs past midnight.
    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, [this] {
        m_datePanel->setText(QString::fromStdString(FormatDate(m_services.clock.Today())));
    });
    tick->start(60 * 1000);
    UpdateKeyboardPanels();
}

void MainWindow::ShowRegister() {
    const QString place = m_services.clients.PlaceKnown();
    m_registerPanel->setVisible(!place.isEmpty());
    const QString text =
        QString::fromLatin1(m_services.clients.Answering() ? messages::kRegisterAnswering
                                                           : messages::kRegisterNotAnswering)
            .arg(place);
    m_registerPanel->setToolTip(text);
    m_registerPanel->setText(m_registerPanel->fontMetrics().elidedText(text, Qt::ElideMiddle, 420));
    m_registerPanel->setStyleSheet(m_services.clients.Answering()
                                       ? QString()
                                       : QStringLiteral("color: #b00000; font-weight: bold"));
}

void MainWindow::UpdateKeyboardPanels() {
    auto paint = [](QLabel* label, bool on) { label->setEnabled(on); };
    paint(m_capsPanel, m_caps);
    paint(m_numPanel, m_num);
    paint(m_insertPanel, m_insert);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_mdi->viewport() && !m_form1Window) {
        m_form1->setGeometry(m_mdi->viewport()->rect());
    }
    // The keyboard panels follow the lock keys as they are pressed in the program.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_Insert) {
            (key == Qt::Key_CapsLock ? m_caps : key == Qt::Key_NumLock ? m_num : m_insert) ^= true;
            UpdateKeyboardPanels();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::InstallScreenOpeners() {
    for (const ScreenOpener& opener : ScreenOpeners()) {
        for (const QString& item : opener.menuItems) {
            QAction* menuItem = Action(item);
            Q_ASSERT_X(menuItem, "InstallScreenOpeners", qPrintable(item));
            menuItem->setEnabled(true);
            connect(menuItem, &QAction::triggered, this, [this, &opener] { opener.open(*this); });
        }
        if (!opener.button.isEmpty()) {
            QPushButton* button = m_form1->ScreenButton(opener.button);
            Q_ASSERT_X(button, "InstallScreenOpeners", qPrintable(opener.button));
            button->setEnabled(true);
            button->setToolTip({});
        }
    }
    connect(m_form1, &MainScreen::screenRequested, this, &MainWindow::OpenForButton);
}

void MainWindow::OpenForButton(const QString& button) {
    for (const ScreenOpener& opener : ScreenOpeners()) {
        if (opener.button == button) {
            opener.open(*this);
            return;
        }
    }
}

QMdiArea& MainWindow::ChildWindowArea() {
    if (!m_form1Window) {
        QWidget* focused = QApplication::focusWidget();
        m_form1Window = m_mdi->addSubWindow(m_form1, Qt::FramelessWindowHint);
        m_form1Window->showMaximized();
        m_form1->show();
        if (focused && m_form1->isAncestorOf(focused)) {
            focused->setFocus(); // framing moved the screen, not the operator's place on it
        }
    }
    return *m_mdi;
}

void MainWindow::ShowMainScreen() {
    if (m_form1Window) {
        m_form1Window->showMaximized();
    }
    m_form1->show();
    m_form1->FocusName();
}

void MainWindow::ShowReport(const QString& selector) {
    const CurrentPerson person = m_form1->Current();
    const bool needsYearly = selector == QStringLiteral("Ypred");
    const bool needsMonthly = selector == QStringLiteral("Mpred");
    const bool needsDaily = selector == QStringLiteral("Dpred");
    if ((needsYearly && !person.yearly) || (needsMonthly && !person.monthly) ||
        (needsDaily && !person.daily)) {
        return; // a period item opens nothing while its box is clear
    }
    if (!m_form1->ConfirmPersonForReport()) {
        return;
    }
    shw = selector;
    OpenForButton(QStringLiteral("previewButton")); // the report window, as Preview opens it
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    if (!m_form1->ClosingChosen()) {
        frm2 = 1; // File > Exit or the close box
    }
    m_form1->PrepareForExit();
    if (m_services.messages.ExitQuestion() != Messages::Answer::Yes) {
        m_form1->ExitCancelled();
        event->ignore();
        return;
    }
    // The backup is written while the goodbye screen shows.
    if (m_backupMenu) {
        m_backupMenu->StartClosingBackup();
    }
    m_services.farewell.ShowGoodbye(this);
    if (m_backupMenu) {
        m_backupMenu->FinishClosingBackup();
    }
    m_form1->ChooseClosing();
    m_services.displayMode.Restore();
    m_closing = true;
    event->accept();
}

} // namespace ori9
