#pragma once

#include "core/language.h"
#include "reports/printed_report.h"
#include "services/services.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ori9 {

class ClientRegister;

// "Print Batch": the printed report of every client of the register, each as a PDF file
// of its own in a chosen folder (0007-RAM-KUMAR.pdf), printed on every core, in the
// language and with the sections chosen in the window. The
// clients, the letterhead and the edited readings are read from the register once, when
// the batch starts; the printing never reaches the register. The bar follows the clients
// as they are done and the window stays responsive; Cancel starts no new client, lets the
// ones being printed finish and keeps every finished file whole.
class BatchPrintWindow : public QDialog {
    Q_OBJECT
  public:
    // `language` is the language the window offers first (the main screen's).
    BatchPrintWindow(Services services, ClientRegister& clients, std::function<Language()> language,
                     QString folder, QWidget* parent = nullptr);
    ~BatchPrintWindow() override; // a batch still running is cancelled and waited for

    bool Running() const { return m_runner.joinable(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Batch;
    QLayout* BuildFields(const QString& folder);
    QLayout* BuildSections();
    void BuildProgress();
    void Start();
    std::shared_ptr<Batch> PrepareBatch();
    void PrintBatch(const std::shared_ptr<Batch>& batch);
    void Cancel();
    void ClientDone(bool written);
    void Finished();
    Language ChosenLanguage() const;

    Services m_services;
    ClientRegister& m_clients;
    std::function<Language()> m_language;

    QLineEdit* folderText = nullptr;
    QComboBox* languageBox = nullptr;
    std::array<QCheckBox*, kPrintItemCount> sectionBox{}; // one per printed section, in print order
    QProgressBar* progressBar = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* closeButton = nullptr;

    std::shared_ptr<Batch> m_batch;
    std::atomic<bool> m_cancel{false};
    std::thread m_runner;
    int m_written = 0;
    int m_done = 0;
};

} // namespace ori9
