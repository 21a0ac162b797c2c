#pragma once

#include "core/language.h"
#include "records/greeting_letter.h"
#include "records/letterhead.h"
#include "services/services.h"
#include "store/client_list.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace ori9 {

class ClientTableModel;

// " Query by Date of Birth": lists the clients born in a chosen month and prints their
// birthday greeting letters on the letterhead, for all of them or for the one selected.
// Letters go to the default printer; when there is none they can be saved as one PDF.
// "Send..." hands the selected client's letter to the mail program or WhatsApp, with the
// e-mail address and phone number the record keeps.
class BirthdayLettersWindow : public QDialog {
    Q_OBJECT
  public:
    // `language` is asked when a letter is printed (the main screen's language).
    // The clients are read through services.clients, the register worker.
    BirthdayLettersWindow(Services services, const LetterheadSource& letterhead,
                          std::function<Language()> language, QWidget* parent = nullptr);

    void PrintAll();
    void PrintSelect();
    void ShareSelect();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildMonthChoice();
    void ConnectControls();
    void Confirm(const QString& choice);
    void FetchFirstPage();
    void ShowBusy();
    void EndPrinting();
    std::optional<int> MonthInBox() const;
    std::optional<StoredClient> SelectedClient() const;
    void PrintLetters(const std::vector<GreetingLetter>& letters);

    Services m_services;
    const LetterheadSource& m_letterhead;
    std::function<Language()> m_language;

    ClientTableModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QComboBox* m_month = nullptr;   // Combo1
    QComboBox* m_confirm = nullptr; // Combo2: "YES" / "NO"
    QPushButton* m_printAll = nullptr;
    QPushButton* m_printSelect = nullptr;
    QPushButton* m_share = nullptr; // shareButton
    QPushButton* m_exit = nullptr;
    // "Print All" went through the whole list and no client has been selected since.
    bool m_pastEnd = false;
    bool m_monthConfirmed = false; // "YES" chose a month: "Print All" may be used
    bool m_printing = false;       // "Print All" waits for the month's clients
    QLabel* m_busyLabel = nullptr;
};

} // namespace ori9
