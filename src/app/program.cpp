#include "app/program.h"

#include "print/ui/dialog_printouts.h"
#include "records/store_location.h"
#include "services/client_store_passphrase.h"
#include "services/clock.h"
#include "services/display_mode.h"
#include "services/messages.h"
#include "services/passphrases.h"
#include "shell/ui/goodbye_screen.h"
#include "shell/ui/help_window.h"
#include "shell/ui/main_window.h"
#include "store/reading_edits_on_demand.h"
#include "store/store_files.h"
#include "store/stores.h"
#include "texts/data_folder.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ori9 {
namespace {

// The program's Data folder (beside it, or in the share folder of an installed copy).
// Asked of Qt on the program's own thread, before the stores are opened on theirs.
std::filesystem::path ProgramDataFolder() {
    return ShippedFolder(QCoreApplication::applicationFilePath().toStdString(), kStoreFolderName);
}

// Opens both stores where LocateStoreFolders puts them, as ori9-cli does; what the
// operator must be told about either is added to `notes`.
Stores OpenProgramStores(const std::filesystem::path& programData,
                         std::vector<std::string>& notes) {
    const StoreFolders folders = LocateStoreFolders(programData);
    Stores stores = OpenStores(folders.clients, folders.babies);
    if (folders.tellUser && stores.clients) {
        notes.push_back(UserStoreFolderMessage(folders.clients));
    }
    notes.insert(notes.end(), stores.problems.begin(), stores.problems.end());
    return stores;
}

// Runs a call once, as soon as the first frame of a window has been painted.
class AfterFirstFrame : public QObject {
  public:
    AfterFirstFrame(QWidget& window, std::function<void()> call) : m_call(std::move(call)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_call) {
            watched->removeEventFilter(this);
            // Queued, so that it runs once the whole frame is drawn.
            QTimer::singleShot(0, this, std::exchange(m_call, {}));
        }
        return false;
    }

  private:
    std::function<void()> m_call;
};

} // namespace

int RunProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("ORI-9 Numerology"));

    BoxMessages messages;
    SystemClock clock;
    DisplayModeKeeper displayMode;
    HelpBrowser help;
    GoodbyeFarewell farewell;
    DataFolder data(
        ShippedFolder(QApplication::applicationFilePath().toStdString(), kShippedDataName));
    DialogPrintouts printouts;
    DialogPassphrases passphrases;

    // The stores open on a thread of their own once the window is up (deriving their keys
    // would hold up the first frame). When they are open, what the operator must be told
    // of them is told over the window, from the program's own thread.
    std::vector<std::string> storeNotes;
    QObject storeNotesTeller;
    StoresOnDemand* openedStores = nullptr;
    const auto tellStoreNotes = [&messages, &storeNotes, &passphrases, &openedStores] {
        for (const std::string& note : storeNotes) {
            messages.Inform(QString::fromStdString(note), QString());
        }
        // A register protected by a passphrase is opened here, asking the operator once.
        if (openedStores != nullptr) {
            UnlockClientStore(openedStores->Get(), passphrases, messages);
        }
    };
    StoresOnDemand stores(
        [programData = ProgramDataFolder(), &storeNotes, &storeNotesTeller, tellStoreNotes] {
            Stores open = OpenProgramStores(programData, storeNotes);
            QMetaObject::invokeMethod(&storeNotesTeller, tellStoreNotes, Qt::QueuedConnection);
            return open;
        });
    openedStores = &stores;
    // The practitioner's edited readings, from the client store once it is open.
    data.SetEdits(std::make_shared<ReadingEditsOnDemand>(
        [&stores]() -> const ClientStore* { return stores.Get().clients.get(); }));
    const Services services{messages, clock,     displayMode, help,       farewell,
                            data,     printouts, stores,      passphrases};

    MainWindow window(services);
    messages.SetParent(&window);
    passphrases.SetParent(&window);
    const AfterFirstFrame openStores(window, [&stores] { stores.StartOpening(); });
    window.show();
    return app.exec();
}

} // namespace ori9
