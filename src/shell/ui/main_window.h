#pragma once

#include "services/services.h"
#include "shell/ui/letterhead_first_printouts.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QMdiArea;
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

    // Public members read by the report screens and the exit flow.
    QString lng = QStringLiteral("English");
    QString shw; // Show-menu selector
    QString pnt; // Print-menu selector
    int pg = 0;  // page counter of the printed report
    int frm2 = 0;

    MainScreen& Screen() { return *m_form1; }
    const Services& SharedServices() const { return m_services; }

    // The area where child windows open beside the main screen (the daily screens).
    QMdiArea& ChildWindowArea();
    // Shows the main screen again (File > New, "&Check Name" of the letter chart).
    void ShowMainScreen();
    // A Show-menu item: sets the selector and opens the report window, when the person on
    // the main screen is the checked one.
    void ShowReport(const QString& selector);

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
    void BuildStatusBar();
    void UpdateKeyboardPanels();
    void ShowRegister();
    void InstallScreenOpeners();
    void OpenForButton(const QString& button);
    QAction* AddItem(QMenu* menu, const QString& caption, const QString& name,
                     std::function<void()> action, bool enabled = true);

    // Every printout of the screens goes through it (m_services.printouts).
    LetterheadFirstPrintouts m_printouts;
    Services m_services;
    QMdiArea* m_mdi = nullptr;
    MainScreen* m_form1 = nullptr;
    QMdiSubWindow* m_form1Window = nullptr;
    std::map<QString, QAction*> m_actions;
    QLabel* m_capsPanel = nullptr;
    QLabel* m_numPanel = nullptr;
    QLabel* m_insertPanel = nullptr;
    QLabel* m_datePanel = nullptr;
    QLabel* m_registerPanel = nullptr;
    bool m_askingChangedKey = false; // the new passphrase is being asked for
    bool m_caps = false;
    bool m_num = false;
    bool m_insert = true;
    bool m_closing = false;
    BackupMenu* m_backupMenu = nullptr;
};

} // namespace ori9
