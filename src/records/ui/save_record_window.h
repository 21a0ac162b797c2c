#pragma once

#include "core/current_person.h"
#include "services/services.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ori9 {

struct StoredClient;
class UpperCaseLineEdit;
enum class SaveProblem;
struct ClientRecord;

// "Save a Record": stores the person of the main screen as a client, with a registration
// number and a postal address. A number box left empty takes the next number as the
// record is stored, and the operator is told which; a typed number is stored as typed.
// The register worker stores it: the screen stays responsive and refuses a second save
// while the first is on its way.
class SaveRecordWindow : public QDialog {
    Q_OBJECT
  public:
    SaveRecordWindow(Services services, const CurrentPerson& person, QWidget* parent = nullptr);

    void Save();
    void Cancel();

  private:
    QLineEdit* FieldFor(SaveProblem problem) const;
    // True when the operator answers Yes to saving the same client again.
    bool MaySaveAgain(const ClientRecord& record, const StoredClient& same);
    void Store(const ClientRecord& record);
    void Failed(const QString& why);
    void SetSaving(bool saving);

    Services m_services;
    bool m_saving = false;               // a save is on its way to the register
    QLabel* stateLabel = nullptr;        // "Saving..." while it is
    std::string m_nameDevanagari;        // kept beside the Roman name when it was typed so
    QLineEdit* m_refNo = nullptr;        // Text1: the registration number
    UpperCaseLineEdit* m_name = nullptr; // Text2
    QLineEdit* m_birthDate = nullptr;    // Text3
    QLineEdit* m_address1 = nullptr;     // Text4
    QLineEdit* m_address2 = nullptr;     // Text5
    QLineEdit* m_address3 = nullptr;     // Text6: the city
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
