#pragma once

#include "core/date.h"
#include "core/language.h"
#include "services/services.h"

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ori9 {

class UpperCaseLineEdit;

// The main screen ("  Main Menu"): holds the current person - name, date of birth,
// language and the periods of the yearly, monthly and daily predictions - shows the
// lucky number, the birth number, the verdict and the characteristics of the name, and
// opens every other function. Other screens read its public members.
class MainScreen : public QWidget {
    Q_OBJECT
  public:
    MainScreen(Services services, QString startLanguage, QWidget* parent = nullptr);

    // Public members that describe the current person to the whole program.
    std::string name_ok = " "; // the last accepted name (bytes), or a single blank
    int LKY_NO = 0;            // the name total (lucky number)
    int b_no = 0;              // the birth number
    Date dob;                  // the date of birth of the last date that passed the rule
    QString lng;               // "English" or "Hindi"
    QString shw1;              // "All2" while the Preview window is open
    std::string re;            // short verdict word (bytes in the language)
    int frm1 = 0;              // 1 once the user has chosen to close the program
    int bad2 = 0;              // 1 while the person was opened from the saved clients

    // The name check and the verdict.
    void CheckN();
    void check();

    // Focus handlers (run when the field loses the focus) and the other checks.
    void NameLeft();
    void DateLeft();
    void LanguageLeft();
    void MonthLeft();
    bool DailyRangeOk(); // the daily-range check; false when it showed a message

    // Buttons.
    void Preview();
    void PrintReport();
    void SaveRecord();
    void New();
    void DailyGeneral();
    void DailyShare();
    void Exit();

    // The way out: the name field reads "EXIT" while the exit question is asked (so its
    // handler stays quiet); when the user answers NO, the name comes back.
    void PrepareForExit();
    void ExitCancelled();

    // Controls, named as the program names them, for the screens and the tests.
    UpperCaseLineEdit* Text1 = nullptr; // name
    QLineEdit* Text2 = nullptr;         // date of birth
    QLineEdit* Text3 = nullptr;         // lucky number
    QLineEdit* Text4 = nullptr;         // birth number
    QLineEdit* Text5 = nullptr;         // result
    QLineEdit* Text6 = nullptr;         // daily start date
    QLineEdit* Text7 = nullptr;         // daily end date
    QLineEdit* Text8 = nullptr;         // month name
    QComboBox* Combo1 = nullptr;        // language
    QComboBox* Combo2 = nullptr;        // start year
    QComboBox* Combo3 = nullptr;        // end year
    QComboBox* Combo4 = nullptr;        // start month
    QListWidget* List1 = nullptr;       // characteristics
    QCheckBox* Check1 = nullptr;        // yearly
    QCheckBox* Check2 = nullptr;        // monthly
    QCheckBox* Check3 = nullptr;        // daily
    QLabel* listTitle = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* dailyGeneralButton = nullptr;
    QPushButton* dailyShareButton = nullptr;
    QPushButton* matchButton = nullptr;
    QPushButton* numberButton = nullptr;
    QPushButton* babyButton = nullptr;
    QPushButton* exitButton = nullptr;

    Language language() const { return LanguageFromText(lng.toStdString()); }
    int lkyRoot() const { return m_lkyRoot; }
    const std::string& lkyTag() const { return m_lkyTag; }
    const std::string& bnoTag() const { return m_bnoTag; }

  signals:
    void previewRequested();      // open the report window (modal); shw1 is "All2" meanwhile
    void printOptionsRequested(); // the Print menu's "&SELECT  OPTIONS"
    void saveRequested();
    void dailyGeneralRequested();
    void dailyShareRequested();
    void matchMakingRequested();
    void numberMatchingRequested();
    void babyNamesRequested();
    void closeMainWindowRequested();
    void helpRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void Load();
    void BirthDateCheck();
    void DisplayStep();
    void FillCharacteristics();
    void EmptyNameReaction();
    void EmitWhenNamed(void (MainScreen::*request)()); // the request, or the empty-name reaction
    void ChooseFont(const QString& languageText);
    bool HandleShortcut(int key, Qt::KeyboardModifiers modifiers);
    void ShowResults(bool visible);
    void SetResultFont();

    Services m_services;

    // Private members of the checks.
    int m_lkyRoot = 0;
    int m_lkyKey = 0;
    std::string m_lkyTag;
    std::string m_bnoTag;
    bool m_nameAcc = true;
    bool m_dobErr = false;
    QString m_dobTxt;
    QString m_dobNew;
    bool m_rangeErr = false;
    QString m_fntName;
    int m_fntSize = 8;
    bool m_exitFlg = false;
    std::optional<QString> m_nameBeforeExit;
    std::string m_resultSentence; // bytes of the verdict sentence now shown
    bool m_inFocusHandler = false;

    QList<QWidget*> m_resultWidgets;
};

} // namespace ori9
