#pragma once

#include "reports/report_item.h"
#include "services/services.h"
#include "shell/ui/letterhead_first_printouts.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QMdiArea;
class QMenuBar;
class QMdiSubWindow;

namespace ori9 {

class Backups;
class BackupMenu;
class MainScreen;

// The main window: the frame that holds every other screen, with the menu bar, the
// status bar and the selectors that tell the report screens what to show or print.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainScreen& Screen() { return *m_mainScreen; }
    const Services& SharedServices() const { return m_services; }

    // The area where child windows open beside the main screen (the daily screens).
    QMdiArea& ChildWindowArea();
    // Shows the main screen again (File > New, "&Check Name" of the letter chart).
    void ShowMainScreen();
    // A Show-menu item: opens the report window on the item, when the person on the main
    // screen is the checked one (a period item only while its box is ticked).
    void ShowReport(ReportItem item);
    // The item the Show menu chose last (None before any), which the report window shows
    // unless the main screen's Preview asks for the whole report.
    ReportItem ShownItem() const { return m_shownItem; }

    QAction* Action(const QString& objectName) const;
    // File > Register...: what the item does (the program chooses and opens registers).
    void SetRegisterChooser(std::function<void()> choose);
    // File > Backup Now and Backup Folder..., and the backup made at closing (the program
    // keeps the backups' settings; without them the items stay disabled).
    void SetBackups(Backups& backups);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildFileMenu(QMenuBar& bar);
    void BuildReportMenus(QMenuBar& bar);
    void BuildStatusBar();
    void UpdateKeyboardPanels();
    void ShowRegister();
    void InstallScreenOpeners();
    void OpenForButton(const QString& button);
    QAction* AddItem(QMenu* menu, const QString& caption, const QString& name,
                     std::function<void()> action, bool enabled = true);
    QAction* AddScreenItem(QMenu* menu, const QString& caption, const QString& name);

    // Every printout of the screens goes through it (m_services.printouts).
    LetterheadFirstPrintouts m_printouts;
    Services m_services;
    QMdiArea* m_mdi = nullptr;
    MainScreen* m_mainScreen = nullptr;
    QMdiSubWindow* m_mainScreenFrame = nullptr;
    std::map<QString, QAction*> m_actions;
    QLabel* m_capsPanel = nullptr;
    QLabel* m_numPanel = nullptr;
    QLabel* m_insertPanel = nullptr;
    QLabel* m_datePanel = nullptr;
    QLabel* m_registerPanel = nullptr;
    ReportItem m_shownItem = ReportItem::None;
    bool m_askingChangedKey = false; // the new passphrase is being asked for
    bool m_caps = false;
    bool m_num = false;
    bool m_insert = true;
    bool m_closing = false;
    BackupMenu* m_backupMenu = nullptr;
};

} // namespace ori9
