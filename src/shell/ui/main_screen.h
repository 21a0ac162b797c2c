#pragma once

#include "core/current_person.h"
#include "core/language.h"
#include "reports/main_form_state.h"
#include "services/services.h"

#include <QList>
#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ori9 {

struct ClientRecord;
class UpperCaseLineEdit;

// The main screen ("  Main Menu"): holds the current person - name, date of birth,
// language and the periods of the yearly, monthly and daily predictions - shows the
// lucky number, the birth number, the verdict and the characteristics of the name, and
// opens every other function. Its checks and flags are a MainFormState; the screen turns
// its widgets' events into calls of that state and shows what it decides. Other screens
// are given the person as a value (Current()); the fields are its own and carry object
// names ("Text1", "Combo2", "previewButton" ...) for the tests.
class MainScreen : public QWidget, private MainFormView {
    Q_OBJECT
  public:
    MainScreen(Services services, QString startLanguage, QWidget* parent = nullptr);

    // The person as other screens see it.
    CurrentPerson Current() const;
    // The language of the reading shown.
    Language language() const { return m_form.ShownLanguage(); }
    // ReportItem::All2 while the window that Preview opened is open.
    ReportItem Mode() const { return m_form.Mode(); }
    // Where the person on the screen came from (a saved client is not asked about a bad
    // total). Opening the client list starts afresh with PersonOrigin::Typed.
    PersonOrigin Origin() const { return m_form.Origin(); }
    void SetOrigin(PersonOrigin origin) { m_form.SetOrigin(origin); }
    // True once the operator has chosen to close the program (the Exit button, Alt+F4 or a
    // YES to the exit question).
    bool ClosingChosen() const { return m_form.ClosingChosen(); }
    void ChooseClosing() { m_form.ChooseClosing(); }

    // Before a report is built: true when the name and the date on the screen are the
    // accepted ones and the periods are usable; otherwise the field's own message is
    // shown, the focus goes to it, and the answer is false.
    bool ConfirmPersonForReport();

    // The name check and the verdict.
    void CheckN();
    void check();

    // Puts a name and a date on the screen and checks them, as opening a saved client does.
    // A client saved with a Devanagari name comes back with it and its chosen spelling.
    void ShowPerson(const QString& name, const QString& birthDate,
                    const QString& spelling = QString());
    // A saved client on the screen, checked as one from `origin`.
    void OpenRecord(const ClientRecord& client, PersonOrigin origin);
    // Focus on the name field (File > New, "&Check Name" of the letter chart).
    void FocusName();

    // The way out: the name field reads "EXIT" while the exit question is asked (so its
    // handler stays quiet); when the user answers NO, the name comes back.
    void PrepareForExit();
    void ExitCancelled();

    // The buttons that open other screens, by object name; each is disabled until a
    // screen is registered for it.
    QPushButton* ScreenButton(const QString& objectName) const;

    // The letter table the name on the screen is counted with.
    LetterTable Table() const { return m_form.Table(); }
    // The letter table and what the verdict is read against, as chosen (and kept between
    // runs); the printed report follows them.
    MainScreenChoices Choices() const;

    int LkyRoot() const { return m_form.Reading().name.nameNumber; }
    const std::string& LkyTag() const { return m_form.Reading().name.lkyTag; }
    const std::string& BnoTag() const { return m_form.Reading().name.bnoTag; }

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
    // The form as the state sees it.
    FormEntries Entries() const override;
    bool HasFocus(FormField field) const override;
    void Tell(std::string_view message) override;
    bool RetryOrCancel(std::string_view message, std::string_view title) override;
    bool YesOrNo(std::string_view message, std::string_view title) override;
    void Focus(FormField field) override;
    void ShowName(const std::string& name) override;
    void ShowDate(const std::string& date) override;
    void ShowReading() override;
    void ClearReading() override;

    QWidget* FieldWidget(FormField field) const;
    void BuildControls();
    void MakeNameFields();
    void MakeResultFields();
    void MakePeriodFields();
    void MakeButtons();
    QList<QPushButton*> Buttons() const;
    QGridLayout* PersonLayout();
    QGridLayout* ResultsLayout();
    QGridLayout* PeriodsLayout();
    void LayOut();
    void SetTabOrder();
    void ConnectControls();
    void NameControls();
    void Load(const QString& startLanguage);
    void FillCharacteristics();
    void ShowMonthName();
    void Preview();
    void New();
    void Exit();
    void EmptyNameReaction();
    void RequestScreen(QPushButton* button);
    bool HandleShortcut(int key, Qt::KeyboardModifiers modifiers);
    void PressIfEnabled(QPushButton* button);
    void ShowResults(bool visible);
    void SetResultFont();
    void ShowDestinyVerdict();
    void UpdateSpellings(const QString& spellingToKeep = QString());
    void ShowSpellingVerdicts(int birthNumber);
    bool NameIsDevanagari() const;

    Services m_services;
    MainFormState m_form;

    // Fields, with the object names the program gives them.
    UpperCaseLineEdit* m_name = nullptr;      // Text1
    QComboBox* m_spelling = nullptr;          // spellingCombo: Roman spellings of a Devanagari name
    QLineEdit* m_birthDate = nullptr;         // Text2
    QLineEdit* m_luckyNumber = nullptr;       // Text3
    QLineEdit* m_birthNumber = nullptr;       // Text4
    QLineEdit* m_destinyNumber = nullptr;     // destinyNumber: every digit of the date, reduced
    QLineEdit* m_result = nullptr;            // Text5
    QLineEdit* m_dailyFrom = nullptr;         // Text6
    QLineEdit* m_dailyTo = nullptr;           // Text7
    QLineEdit* m_monthName = nullptr;         // Text8
    QComboBox* m_language = nullptr;          // Combo1
    QComboBox* m_letterTable = nullptr;       // letterTableCombo: the program's own or Pythagorean
    QComboBox* m_verdictAgainst = nullptr;    // verdictCombo: birth number, or birth and destiny
    QLabel* m_destinyVerdict = nullptr;       // destinyVerdict: the name against the destiny number
    QComboBox* m_startYear = nullptr;         // Combo2
    QComboBox* m_endYear = nullptr;           // Combo3
    QComboBox* m_startMonth = nullptr;        // Combo4
    QListWidget* m_characteristics = nullptr; // List1
    QCheckBox* m_yearly = nullptr;            // Check1
    QCheckBox* m_monthly = nullptr;           // Check2
    QCheckBox* m_daily = nullptr;             // Check3
    QLabel* m_listTitle = nullptr;
    QLabel* m_working = nullptr;
    QPushButton* m_previewButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_dailyGeneralButton = nullptr;
    QPushButton* m_dailyShareButton = nullptr;
    QPushButton* m_matchButton = nullptr;
    QPushButton* m_numberButton = nullptr;
    QPushButton* m_babyButton = nullptr;
    QPushButton* m_exitButton = nullptr;

    bool m_inFocusHandler = false;
    QList<QWidget*> m_resultWidgets;
};

} // namespace ori9
