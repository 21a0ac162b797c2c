#include "shell/ui/main_window.h"

#include "core/message_texts.h"
#include "shell/ui/main_screen.h"
#include "ui/fonts.h"
#include "ui/upper_case_line_edit.h"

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
#include <QStatusBar>
#include <QTimer>

namespace ori9 {

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), m_services(services) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(messages::kMainWindowCaption));
    // The display-settings step: remember the screen, work at 800 x 600.
    m_services.displayMode.SwitchTo800x600(this);
    setFixedSize(800, 600);

    m_mdi = new QMdiArea(this);
    QLinearGradient background(0, 0, 800, 600);
    background.setColorAt(0, QColor(120, 30, 20));
    background.setColorAt(1, QColor(230, 150, 40));
    m_mdi->setBackground(background);
    setCentralWidget(m_mdi);

    frm2 = 0;
    lng = QStringLiteral("English");
    m_form1 = new MainScreen(m_services, lng);
    m_form1Window = m_mdi->addSubWindow(m_form1, Qt::FramelessWindowHint);
    m_form1Window->showMaximized();

    connect(m_form1, &MainScreen::previewRequested, this, &MainWindow::OpenReportWindow);
    connect(m_form1, &MainScreen::closeMainWindowRequested, this, [this] { close(); });
    for (auto signal : {&MainScreen::saveRequested, &MainScreen::dailyGeneralRequested,
                        &MainScreen::dailyShareRequested}) {
        connect(m_form1, signal, this, [this] {
            statusBar()->showMessage(QStringLiteral("Not available in this version yet"), 4000);
        });
    }
    connect(m_form1, &MainScreen::helpRequested, this,
            [this] { m_services.help.ShowContents(QStringLiteral("Help"), m_form1); });

    BuildMenus();
    BuildStatusBar();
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

QAction* MainWindow::action(const QString& objectName) const {
    const auto found = m_actions.find(objectName);
    return found == m_actions.end() ? nullptr : found->second;
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto later = [] {};

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    AddItem(file, QStringLiteral("&New"), QStringLiteral("Filemnu1"), [this] { ShowMainScreen(); });
    AddItem(file, QStringLiteral("&Open"), QStringLiteral("Filemnu2"), later, false);
    AddItem(file, QStringLiteral("&Exit"), QStringLiteral("Filemnu3"), [this] {
        frm2 = 1;
        close();
    });

    QMenu* daily = bar->addMenu(QStringLiteral("&Daily"));
    AddItem(daily, QStringLiteral("&General Prediction"), QStringLiteral("Dailymnu1"), later,
            false);
    AddItem(daily, QStringLiteral("&Share Prediction"), QStringLiteral("Dailymnu2"), later, false);

    QMenu* match = bar->addMenu(QStringLiteral("&Match-Making"));
    AddItem(match, QStringLiteral("&Detailed"), QStringLiteral("Matchmnu1"), later, false);

    QMenu* query = bar->addMenu(QStringLiteral("&Querry"));
    AddItem(query, QStringLiteral("By &Name"), QStringLiteral("Querrymnu1"), later, false);
    AddItem(query, QStringLiteral("By &Date of Birth"), QStringLiteral("Querrymnu2"), later, false);

    QMenu* header = bar->addMenu(QStringLiteral("H&eader"));
    AddItem(header, QStringLiteral("&Master"), QStringLiteral("Headermnu1"), later, false);

    QMenu* show = bar->addMenu(QStringLiteral("&Show"));
    QMenu* lucky = show->addMenu(QStringLiteral("&Lucky Number"));
    const std::pair<const char*, const char*> luckyItems[] = {
        {"&Name Value", "Lucky"}, {"&First Alphabet", "Alpha"}, {"&All", "All"}};
    int index = 1;
    for (const auto& [caption, selector] : luckyItems) {
        AddItem(lucky, QString::fromLatin1(caption), QStringLiteral("SShowmnu1%1").arg(index++),
                [this, s = QString::fromLatin1(selector)] { ShowReport(s); });
    }
    QMenu* birth = show->addMenu(QStringLiteral("&Birth Number"));
    const std::pair<const char*, const char*> birthItems[] = {{"&General - I", "Gen1"},
                                                              {"G&eneral - II", "Gen2"},
                                                              {"Ge&neral - III", "Gen3"},
                                                              {"&Sun Sign", "Sun"},
                                                              {"&Repetition of Number", "Rep"},
                                                              {"&Yearly Prediction", "Ypred"},
                                                              {"&Monthly Predictions", "Mpred"},
                                                              {"&Daily Predictions", "Dpred"},
                                                              {"&All", "All1"}};
    index = 1;
    for (const auto& [caption, selector] : birthItems) {
        AddItem(birth, QString::fromLatin1(caption), QStringLiteral("SShowmnu2%1").arg(index++),
                [this, s = QString::fromLatin1(selector)] { ShowReport(s); });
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
        QAction* item = AddItem(print, QString::fromLatin1(caption),
                                QStringLiteral("Printmnu%1").arg(index++), later, false);
        item->setToolTip(QStringLiteral("Printing comes with the printed report"));
    }

    QMenu* charts = bar->addMenu(QStringLiteral("&Charts"));
    AddItem(charts, QStringLiteral("&Alpha Value"), QStringLiteral("Chartsmnu1"),
            [this] { OpenLetterChart(); });
    AddItem(charts, QStringLiteral("&Favourable Chart"), QStringLiteral("Chartsmnu2"),
            [this] { OpenRelationshipChart(); });
    AddItem(charts, QStringLiteral("&Bad Numbers Chart"), QStringLiteral("Chartsmnu3"),
            [this] { OpenBadNumbersChart(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("&How to use"), QStringLiteral("Helpmnu1"),
            [this] { m_services.help.ShowContents(QStringLiteral("Help"), this); });
    AddItem(help, QStringLiteral("&About Kalven Numerology"), QStringLiteral("Helpmnu2"),
            [this] { OpenAbout(); });

    QAction* products = bar->addAction(QStringLiteral("&ProductsServices"));
    products->setObjectName(QStringLiteral("Productsmnu"));
    connect(products, &QAction::triggered, this,
            [this] { m_services.help.ShowContents(QStringLiteral("ProductsServices"), this); });
    m_actions[products->objectName()] = products;
    QAction* ours = bar->addAction(QStringLiteral("                Our Products/Services"));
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
    // The date panel follows the clock when the program runs past midnight.
    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, [this] {
        m_datePanel->setText(QString::fromStdString(FormatDate(m_services.clock.Today())));
    });
    tick->start(60 * 1000);
    UpdateKeyboardPanels();
}

void MainWindow::UpdateKeyboardPanels() {
    auto paint = [](QLabel* label, bool on) { label->setEnabled(on); };
    paint(m_capsPanel, m_caps);
    paint(m_numPanel, m_num);
    paint(m_insertPanel, m_insert);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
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

void MainWindow::ShowMainScreen() {
    m_form1Window->showMaximized();
    m_form1->show();
    m_form1->Text1->setFocus();
}

void MainWindow::SetReportOpener(Opener opener) {
    m_reportOpener = std::move(opener);
}

void MainWindow::ShowReport(const QString& selector) {
    const bool needsYearly = selector == QStringLiteral("Ypred");
    const bool needsMonthly = selector == QStringLiteral("Mpred");
    const bool needsDaily = selector == QStringLiteral("Dpred");
    if ((needsYearly && !m_form1->Check1->isChecked()) ||
        (needsMonthly && !m_form1->Check2->isChecked()) ||
        (needsDaily && !m_form1->Check3->isChecked())) {
        return; // a period item opens nothing while its box is clear
    }
    shw = selector;
    OpenReportWindow();
}

void MainWindow::OpenReportWindow() {
    if (m_reportOpener) {
        m_reportOpener(*this);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    if (m_form1->frm1 != 1) {
        frm2 = 1; // File > Exit or the close box
    }
    m_form1->PrepareForExit();
    if (m_services.messages.ExitQuestion() != Messages::Answer::Yes) {
        m_form1->ExitCancelled();
        event->ignore();
        return;
    }
    m_services.farewell.ShowGoodbye(this);
    m_form1->frm1 = 1;
    m_services.displayMode.Restore();
    m_closing = true;
    event->accept();
}

} // namespace ori9
