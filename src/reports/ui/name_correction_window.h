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
// first, the changed letters marked. The surname keeps its spelling unless the box below
// the list is ticked. "Use this spelling" (or a double-click) hands the chosen spelling,
// with the date of birth, to `choose`.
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

    Services m_services;
    CurrentPerson m_person;
    Choose m_choose;

    QLabel* personLabel = nullptr;
    QTreeWidget* candidateList = nullptr;
    QCheckBox* surnameCheck = nullptr;
    QPushButton* useButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace ori9
