#pragma once

#include "core/language.h"
#include "records/consultation.h"
#include "records/ui/card_texts.h"
#include "services/services.h"
#include "store/client_list.h"
#include "store/family_link_store.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ori9 {

class UpperCaseLineEdit;

// What the card asks of the program around it: the screens it opens are the shell's.
struct CardActions {
    // Puts the client on the main screen and checks the name there.
    std::function<void(const ClientRecord& client)> openOnMainScreen;
    // Match making of the client with a relative.
    std::function<void(const ClientRecord& client, const ClientRecord& relative)> matchMaking;
    // Baby names for a child of the client.
    std::function<void(const ClientRecord& parent)> babyNames;
    // Another client's card (a relative's).
    std::function<void(long long clientId)> openCard;
};

// Everything a card shows of one client, read in one request of the register worker.
struct CardContents {
    std::optional<StoredClient> client;      // none: deleted meanwhile
    std::vector<Consultation> consultations; // newest first
    std::vector<Relative> family;
    std::vector<HandedDocument> documents; // newest first
};

// The client card: the person's numbers at the top (name number, birth number and the
// verdict, by the main screen's rules), then tabs: the details, edited in place and saved
// under the same registration number; the consultations with their fees, payments and
// receipts; the family, linked both ways; the documents handed over. The register worker
// reads and writes everything; the card stays usable meanwhile and reads itself again
// after every change and when another desk changes the register.
class ClientCardWindow : public QDialog {
    Q_OBJECT
  public:
    ClientCardWindow(Services services, long long clientId, Language language, CardActions actions,
                     QWidget* parent = nullptr);

    long long ClientId() const { return m_clientId; }
    // Shows a tab: 0 details, 1 consultations, 2 family, 3 documents.
    void ShowTab(int index);

  signals:
    // The card has read the client again (after opening or a change).
    void refreshed();

  private:
    void BuildHeading();
    QWidget* BuildDetailsTab();
    QWidget* BuildConsultationsTab();
    QWidget* BuildFamilyTab();
    QWidget* BuildDocumentsTab();
    void BuildButtons();
    void LayOut();
    void ConnectControls();
    void ConnectConsultations();
    void ConnectFamily();

    void Refresh();
    void Show(const CardContents& contents);
    void ShowHeading(const StoredClient& client);
    void ShowDetails(const ClientRecord& record);
    void ShowConsultations();
    void ShowFamily();
    void ShowDocuments();

    void SaveDetails();
    void AddConsultation();
    void ChangeConsultation();
    void AddPayment();
    void FillConsultationForm();
    // A fee receipt for what is paid on the chosen consultation, printed, saved as a PDF or
    // sent, and noted among the documents handed over.
    enum class ReceiptWay { Print, Pdf, Share };
    void Receipt(ReceiptWay way);
    void HandOver(ReceiptWay way, const FeeReceipt& receipt, const Consultation& consultation,
                  const ClientRecord& client);
    void Link();
    void Unlink();
    void OpenRelative();
    void MatchWithRelative();

    std::optional<Consultation> SelectedConsultation() const;
    std::optional<Relative> SelectedRelative() const;
    // A change of the register, then the card read again; `failed` tells why it was not.
    void Change(std::function<void(ClientRegister&)> change);
    void Tell(const QString& text);
    void Failed(const QString& why);
    QString Text(const CardText& text) const;

    Services m_services;
    long long m_clientId;
    Language m_language;
    CardActions m_actions;
    CardContents m_contents;
    bool m_busy = false; // a change is on its way to the register

    QLabel* m_heading = nullptr;     // headingLabel: number, name, date of birth
    QLabel* m_nameNumber = nullptr;  // nameNumberLabel
    QLabel* m_birthNumber = nullptr; // birthNumberLabel
    QLabel* m_verdict = nullptr;     // verdictLabel
    QLabel* m_state = nullptr;       // stateLabel: "Reading the register..."
    QTabWidget* m_tabs = nullptr;    // cardTabs

    UpperCaseLineEdit* m_name = nullptr;   // nameEdit
    QLineEdit* m_nameDevanagari = nullptr; // devanagariEdit
    QLineEdit* m_birthDate = nullptr;      // birthDateEdit
    QLineEdit* m_address1 = nullptr;       // address1Edit
    QLineEdit* m_address2 = nullptr;       // address2Edit
    QLineEdit* m_city = nullptr;           // cityEdit
    QLineEdit* m_phone = nullptr;          // phoneEdit
    QLineEdit* m_email = nullptr;          // emailEdit
    QComboBox* m_clientLanguage = nullptr; // languageCombo
    QPlainTextEdit* m_notes = nullptr;     // notesEdit
    QPushButton* m_saveDetails = nullptr;  // saveChangesButton

    QTableWidget* m_consultations = nullptr;     // consultationGrid
    QLineEdit* m_consultDate = nullptr;          // consultDateEdit
    QLineEdit* m_fee = nullptr;                  // feeEdit
    QLineEdit* m_paid = nullptr;                 // paidEdit
    QLineEdit* m_followUp = nullptr;             // followUpEdit
    QLineEdit* m_adoptedName = nullptr;          // adoptedNameEdit
    QLineEdit* m_note = nullptr;                 // noteEdit
    QLineEdit* m_payment = nullptr;              // paymentEdit
    QPushButton* m_addConsultation = nullptr;    // addConsultationButton
    QPushButton* m_changeConsultation = nullptr; // changeConsultationButton
    QPushButton* m_addPayment = nullptr;         // addPaymentButton
    QPushButton* m_receipt = nullptr;            // receiptButton
    QPushButton* m_receiptPdf = nullptr;         // receiptPdfButton
    QPushButton* m_shareReceipt = nullptr;       // shareReceiptButton

    QTableWidget* m_family = nullptr;      // familyGrid
    QLineEdit* m_relativeRef = nullptr;    // relativeRefEdit
    QComboBox* m_relation = nullptr;       // relationCombo
    QPushButton* m_link = nullptr;         // linkButton
    QPushButton* m_unlink = nullptr;       // unlinkButton
    QPushButton* m_openRelative = nullptr; // openCardButton

    QTableWidget* m_documents = nullptr; // documentGrid

    QPushButton* m_mainScreen = nullptr;  // mainScreenButton
    QPushButton* m_matchMaking = nullptr; // matchMakingButton
    QPushButton* m_babyNames = nullptr;   // babyNamesButton
    QPushButton* m_close = nullptr;       // closeButton
};

} // namespace ori9
