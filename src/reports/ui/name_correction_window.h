#pragma once

#include "core/current_person.h"
#include "services/services.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ori9 {

// "Name Correction": spellings of the person's name whose total is not a bad number and
// whose lucky number is favourable to the birth number, fewest changes first. A
// double-click on a spelling hands it, with the date of birth, to `choose`.
class NameCorrectionWindow : public QDialog {
    Q_OBJECT
  public:
    using Choose = std::function<void(const QString& name, const QString& birthDateText)>;

    NameCorrectionWindow(Services services, CurrentPerson person, Choose choose,
                         QWidget* parent = nullptr);

  private:
    void Fill();
    Printouts::Routine Sheet() const; // the sheet of the spellings, for any printout
    void ChooseItem(QTreeWidgetItem* item);

    Services m_services;
    CurrentPerson m_person;
    Choose m_choose;

    QLabel* personLabel = nullptr;
    QTreeWidget* candidateList = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace ori9
