#pragma once

#include "core/current_person.h"
#include "core/date.h"
#include "core/language.h"
#include "core/person.h"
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
// opens every other function. Other screens are given the person as a value (Current());
// its fields are its own and carry object names ("Text1", "Combo2", "previewButton" ...)
// for the tests.
class MainScreen : public QWidget {
    Q_OBJECT
  public:
    MainScreen(Services services, QString startLanguage, QWidget* parent = nullptr);

    // Members that describe the current person to the whole program.
    std::string name_ok = " "; // the last accepted name (bytes), or a single blank
    int LKY_NO = 0;            // the name total (lucky number)
    int b_no = 0;              // the birth number
    Date dob;                  // the date of birth of the last date that passed the rule
    QString lng;               // "English" or "Hindi"
    QString shw1;              // "All2" while the Preview window is open
    std::string re;            // short verdict word (bytes in the language)
    int frm1 = 0;              // 1 once the user has chosen to close the program
    int bad2 = 0;              // 1 while the person was opened from the saved clients

    // The person as other screens see it.
    CurrentPerson Current() const;
    Language language() const { return LanguageFromText(lng.toStdString()); }

    // Before a report is built: true when the name and the date on the screen are the
    // accepted ones and the periods are usable; otherwise the field's own message is
    // shown, the focus goes to it, and the answer is false.
    bool ConfirmPersonForReport();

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
    void New();
    void Exit();

    // Puts a name and a date on the screen and checks them, as opening a saved client does.
    // A client saved with a Devanagari name comes back with it and its chosen spelling.
    void ShowPerson(const QString& name, const QString& birthDate,
                    const QString& spelling = QString());
    // Focus on the name field (File > New, "&Check Name" of the letter chart).
    void FocusName();

    // The way out: the name field reads "EXIT" while the exit question is asked (so its
    // handler stays quiet); when the user answers NO, the name comes back.
    void PrepareForExit();
    void ExitCancelled();

    // The buttons that open other screens, by object name; each is disabled until a
    // screen is registered for it.
    QPushButton* ScreenButton(const QString& objectName) const;

    int LkyRoot() const { return m_person.name.nameNumber; }
    const std::string& LkyTag() const { return m_person.name.lkyTag; }
    const std::string& BnoTag() const { return m_person.name.bnoTag; }

  signals:
    // A button that opens another screen was pressed and its own checks passed.
    void screenRequested(const QString& buttonName);
    void closeMainWindowRequested();
    void helpRequested();
    void statusMessage(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void Load();
    void BirthDateCheck();
    void DisplayStep();
    void FillCharacteristics();
    void ClearResults();
    void EmptyNameReaction();
    void RequestScreen(QPushButton* button);
    void ChooseFont(const QString& languageText);
    bool HandleShortcut(int key, Qt::KeyboardModifiers modifiers);
    void PressIfEnabled(QPushButton* button);
    void ShowResults(bool visible);
    void SetResultFont();
    bool AskToChangeBadName(const QString& name);
    bool PeriodsOk();
    // The name and date on the screen are checked and accepted (checked now when they
    // changed since); false when a message was shown.
    bool ConfirmPersonOnScreen();
    void Inform(const char* text, QWidget* focus);
    void UpdateSpellings(const QString& spellingToKeep = QString());
    bool NameIsDevanagari() const;

    Services m_services;

    // Fields, named as the program names them.
    UpperCaseLineEdit* Text1 = nullptr; // name
    QComboBox* spellingCombo = nullptr; // Roman spellings of a name typed in Devanagari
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
    QLabel* workingLabel = nullptr;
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

    // What the checks found.
    PersonReading m_person;           // the reading of the accepted name and date
    bool m_accepted = false;          // the name and the date on the screen are m_person's
    QString m_acceptedName;           // the name text and date text they were read from
    std::string m_acceptedDevanagari; // the accepted name as typed, when in Devanagari
    QString m_acceptedDate;
    bool m_nameAcc = true;
    bool m_dobErr = false;
    bool m_checkSpoke = false; // the last name check showed a message
    QString m_dobTxt;
    QString m_dobNew;
    bool m_rangeErr = false;
    QString m_fntName;
    int m_fntSize = 8;
    bool m_exitFlg = false;
    std::optional<QString> m_nameBeforeExit;
    std::string m_resultSentence; // bytes of the verdict sentence now shown
    bool m_inFocusHandler = false;
    // The bad-total question, answered once per name: the name and whether it is kept.
    std::optional<std::pair<QString, bool>> m_badNameAnswer;
    bool m_putOffBadNameQuestion = false; // the name was left for the date field
    bool m_badNamePending = false;        // the question waits until the date is left
    QString m_checkedName;                // the name text the last check read

    QList<QWidget*> m_resultWidgets;
};

} // namespace ori9
