#pragma once

#include "core/language.h"
#include "matching/match.h"
#include "matching/printed_match.h"
#include "records/letterhead.h"
#include "services/services.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ori9 {

// "Match Making": judges a couple from the man's and the woman's dates of birth, shows
// the verdict's banner and text, and prints them. The names must be typed but play no
// part in the verdict. The language is asked of the main screen whenever it is needed.
class MatchMakingWindow : public QDialog {
    Q_OBJECT
  public:
    MatchMakingWindow(Services services, std::function<Language()> language,
                      const LetterheadSource& letterhead, QWidget* parent = nullptr);

    // "Mat&ching": checks the four fields (one message per fault) and shows the report.
    void Matching();
    void Reset();
    // Fills the four boxes with a couple chosen elsewhere (a client and a relative of the
    // client card); the operator presses "Mat&ching".
    void SetCouple(const QString& maleName, const QString& maleBirthDate, const QString& femaleName,
                   const QString& femaleBirthDate);

  private:
    void LayOut();
    void ConnectControls();
    void EnablePrintouts(bool enabled);
    Printouts::Routine ReportRoutine() const;
    QString ReportFileName() const;
    void CheckField(bool ok, const char* message, bool& flag);
    void FocusFirstFault();

    Services m_services;
    std::function<Language()> m_language;
    const LetterheadSource& m_letterhead;

    QLineEdit* m_maleName = nullptr;        // Text1
    QLineEdit* m_maleBirthDate = nullptr;   // Text2
    QLineEdit* m_femaleName = nullptr;      // Text3
    QLineEdit* m_femaleBirthDate = nullptr; // Text4
    QListWidget* m_reading = nullptr;       // List1: the couple's reading
    QPushButton* m_matching = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_share = nullptr;
    QLabel* coupleLabel = nullptr; // the two signs and birth numbers
    QPushButton* m_mainMenu = nullptr;

    // The four check flags: man's name, man's date, woman's name, woman's date.
    bool m_flags[4] = {true, true, true, true};
    // What the report on screen was computed from, for "&Print".
    struct ShownReport {
        MatchCouple couple;
        MatchResult result;
        Language language;
    };
    std::optional<ShownReport> m_shown;
};

} // namespace ori9
