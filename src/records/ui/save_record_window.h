#pragma once

#include "core/current_person.h"
#include "services/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ori9 {

class ClientStore;
class UpperCaseLineEdit;
enum class SaveProblem;
struct ClientRecord;

// "Save a Record": stores the person of the main screen as a client, with a registration
// number (the next one, proposed on opening) and a postal address.
class SaveRecordWindow : public QDialog {
    Q_OBJECT
  public:
    // The client store must be open (services.stores.Get().clients).
    SaveRecordWindow(Services services, const CurrentPerson& person, QWidget* parent = nullptr);

    void Save();
    void Cancel();

  private:
    QLineEdit* FieldFor(SaveProblem problem) const;
    // True when no client of this name and date of birth is stored yet, or the operator
    // answers Yes to saving the same client again.
    bool SameClientMaySaveAgain(ClientStore& clients, const ClientRecord& record);

    Services m_services;
    bool m_refProposed = false;         // the box shows the automatic number, as proposed
    std::string m_nameDevanagari;       // kept beside the Roman name when it was typed so
    QLineEdit* Text1 = nullptr;         // registration number
    UpperCaseLineEdit* Text2 = nullptr; // name
    QLineEdit* Text3 = nullptr;         // date of birth
    QLineEdit* Text4 = nullptr;         // address 1
    QLineEdit* Text5 = nullptr;         // address 2
    QLineEdit* Text6 = nullptr;         // address 3, the city
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
