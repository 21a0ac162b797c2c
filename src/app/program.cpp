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
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ori9 {
namespace {

// Where the stores live: the client store in the program's Data folder (beside it, or in
// the share folder of an installed copy), or in the per-user folder when that cannot be
// written; the baby-name store always in the program's Data folder. Asked of Qt on the
// program's own thread, before the stores are opened on theirs.
struct StorePlaces {
    std::filesystem::path programData;
    std::filesystem::path userData;
};

StorePlaces FindStorePlaces() {
    return {ShippedFolder(QCoreApplication::applicationFilePath().toStdString(), kStoreFolderName),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()};
}

// Opens both stores; what the operator must be told about either is added to `notes`.
Stores OpenProgramStores(const StorePlaces& places, std::vector<std::string>& notes) {
    std::error_code missing;
    const ClientStoreFolder choice = ChooseClientStoreFolder(
        places.programData, places.userData, ClientStoreMayLiveIn(places.programData),
        std::filesystem::exists(places.userData / kClientStoreFileName, missing));
    Stores stores = OpenStores(choice.folder, places.programData);
    if (choice.tellUser && stores.clients) {
        notes.push_back(UserStoreFolderMessage(choice.folder));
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
        [places = FindStorePlaces(), &storeNotes, &storeNotesTeller, tellStoreNotes] {
            Stores open = OpenProgramStores(places, storeNotes);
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
