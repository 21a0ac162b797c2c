#pragma once

#include "core/current_person.h"
#include "core/name_correction.h"
#include "core/person.h"
#include "services/services.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QFont;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ori9 {

// "Name Correction": spellings of the person's name that sound the same, whose total is not
// a bad number and whose lucky number is favourable to the birth number, fewest changes
// first, the changed letters marked, each with the changes made ("KSH → X"); below the list,
// what was changed for the chosen spelling, in the main screen's language. The surname keeps its
// spelling unless the box below the list is ticked. "Use this spelling" (or a double-click) hands
// the chosen spelling, with the date of birth, to `choose`.
class NameCorrectionWindow : public QDialog {
    Q_OBJECT
  public:
    using Choose = std::function<void(const QString& name, const QString& birthDateText)>;

    NameCorrectionWindow(Services services, CurrentPerson person, Choose choose,
                         QWidget* parent = nullptr);

  private:
    void ShowPerson(const NameReading& given);
    void AddCandidate(const NameCandidate& candidate,
                      const std::optional<std::string>& characteristics, const QFont& textFont);
    void BuildCandidateList();
    void Fill();
    NameCorrectionOptions Options() const;
    Printouts::Routine Sheet() const; // the sheet of the spellings, for any printout
    void ChooseItem(QTreeWidgetItem* item);
    void ShowChanges(QTreeWidgetItem* item);

    Services m_services;
    CurrentPerson m_person;
    Choose m_choose;

    QLabel* m_personLabel = nullptr;
    QTreeWidget* m_candidateList = nullptr;
    QLabel* m_changeLabel = nullptr; // changeLabel: what was changed for the chosen spelling
    QCheckBox* m_surnameCheck = nullptr;
    QPushButton* m_useButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_previewButton = nullptr;
    QPushButton* m_pdfButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace ori9
