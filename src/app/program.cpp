#include "app/program.h"

#include "print/ui/dialog_printouts.h"
#include "records/register_address.h"
#include "records/store_location.h"
#include "records/ui/register_window.h"
#include "services/backups.h"
#include "services/client_store_passphrase.h"
#include "services/clock.h"
#include "services/display_mode.h"
#include "services/messages.h"
#include "services/passphrases.h"
#include "services/program_settings.h"
#include "services/register_worker.h"
#include "shell/ui/goodbye_screen.h"
#include "shell/ui/help_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/record_screen_openers.h"
#include "store/register_opening.h"
#include "store/store_files.h"
#include "store/stores.h"
#include "texts/data_folder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMetaObject>
#include <QSettings>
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

// The program's Data folder (beside it, or in the share folder of an installed copy).
// Asked of Qt on the program's own thread, before the stores are opened on theirs.
std::filesystem::path ProgramDataFolder() {
    return ShippedFolder(QCoreApplication::applicationFilePath().toStdString(), kStoreFolderName);
}

// The client register on a database server: its tables are made in an empty database.
std::unique_ptr<ClientRegister> OpenServerRegister(const std::string& address) {
    return OpenRegister(address, RegisterOpening::CreateWhenMissing, "");
}

// Opens the register at `location` (a folder, or a server address).
std::unique_ptr<ClientRegister> OpenRegisterAt(const std::string& location) {
    if (IsServerAddress(location)) {
        return OpenServerRegister(location);
    }
    // A folder chosen for a new register is made; one that cannot be made is told when
    // the store file cannot be written there.
    std::error_code unused;
    std::filesystem::create_directories(location, unused);
    return OpenRegister((std::filesystem::path(location) / kClientStoreFileName).string());
}

// Opens both stores; what the operator must be told about either is added to `notes`.
// `location` is the register the operator chose (empty: the program's own folder).
Stores OpenProgramStores(const std::filesystem::path& programData, const std::string& location,
                         std::vector<std::string>& notes) {
    if (!location.empty()) {
        Stores stores;
        try {
            stores.clients = OpenRegisterAt(location);
        } catch (const IoError& error) {
            if (error.kind() == IoError::Kind::WrongKey && !IsServerAddress(location)) {
                stores.lockedClients = error.where();
                stores.lockedProblem = error.what();
            } else {
                stores.problems.push_back(error.what());
            }
        }
        try {
            stores.babies = std::make_unique<BabyStore>(programData / kBabyStoreFileName);
        } catch (const IoError& error) {
            stores.problems.push_back(error.what());
        }
        notes.insert(notes.end(), stores.problems.begin(), stores.problems.end());
        return stores;
    }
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
    NameProgram();
    AdoptSettingsOfEarlierCopies();

    BoxMessages messages;
    SystemClock clock;
    DisplayModeKeeper displayMode;
    HelpBrowser help;
    GoodbyeFarewell farewell;
    DataFolder data(
        ShippedFolder(QApplication::applicationFilePath().toStdString(), kShippedDataName));
    DialogPrintouts printouts(messages);
    DialogPassphrases passphrases;

    // Which client register: `ori9 --store <folder or postgresql://...>` for this run, else
    // the one chosen last in File > Register..., else the program's own folder.
    QCommandLineParser arguments;
    arguments.addHelpOption();
    const QCommandLineOption storeOption(
        QStringLiteral("store"),
        QStringLiteral("The client register: a folder, or a server address (postgresql://...)."),
        QStringLiteral("folder or address"));
    arguments.addOption(storeOption);
    arguments.process(app);
    QSettings settings;
    const std::string location =
        arguments.isSet(storeOption)
            ? arguments.value(storeOption).toStdString()
            : settings.value(QStringLiteral("register/location")).toString().toStdString();
    const std::filesystem::path programData = ProgramDataFolder();

    // The stores open on a thread of their own once the window is up (deriving their keys
    // would hold up the first frame). When they are open, what the operator must be told
    // of them is told over the window, from the program's own thread.
    std::vector<std::string> storeNotes;
    QObject storeNotesTeller;
    std::function<void()> storesOpened;
    StoresOnDemand stores([programData, location, &storeNotes, &storeNotesTeller, &storesOpened] {
        Stores open = OpenProgramStores(programData, location, storeNotes);
        QMetaObject::invokeMethod(
            &storeNotesTeller, [&storesOpened] { storesOpened(); }, Qt::QueuedConnection);
        return open;
    });
    // The client register is used by its worker thread alone; the screens ask it.
    RegisterWorker clients(RegisterOfStores(stores));
    // The practitioner's edited readings, from the client register once it is open.
    data.SetEdits(clients.edits());
    SettingsChoices choices;
    const Services services{messages,  clock,  displayMode, help,    farewell, data,
                            printouts, stores, passphrases, clients, choices};

    // File > Backup Now and the backup at closing, into the folder kept in the settings.
    Backups backups(clients, settings);

    MainWindow window(services);
    window.SetBackups(backups);
    messages.SetParent(&window);
    passphrases.SetParent(&window);

    // File > Register...: the register chosen is opened first (on a thread of its own);
    // only a register that opened takes the place of the one in use.
    std::string inUse = location;
    const std::string ownFolder = LocateStoreFolders(programData).clients.string();
    const auto chooseRegister = [&, ownFolder] {
        RegisterWindow chooser(services, OpenRegisterAt, inUse.empty() ? ownFolder : inUse,
                               ownFolder, &window);
        if (chooser.exec() != QDialog::Accepted) {
            return;
        }
        std::unique_ptr<ClientRegister> opened = chooser.TakeOpened();
        clients.WhileHeld([&] {
            Stores& open = stores.Get();
            open.clients = std::move(opened);
            open.problems.clear();
            open.lockedClients.clear();
            open.lockedProblem.clear();
        });
        inUse = chooser.Location();
        // Kept without a password; the next start opens the same register.
        settings.setValue(QStringLiteral("register/location"), QString::fromStdString(inUse));
    };
    window.SetRegisterChooser(chooseRegister);

    storesOpened = [&] {
        for (const std::string& note : storeNotes) {
            // A server that could not be reached: Retry asks it again.
            if (IsServerAddress(location) && !stores.Get().clients) {
                if (messages.RetryCancel(QString::fromStdString(note), QString()) ==
                    Messages::Answer::Retry) {
                    chooseRegister();
                }
                continue;
            }
            messages.Inform(QString::fromStdString(note), QString());
        }
        // A register protected by a passphrase is opened here, asking the operator once;
        // then the shared lines are read and the watch on other desks' changes starts.
        clients.WhileHeld([&] { UnlockClientStore(stores.Get(), passphrases, messages); });
        OpenTodayAtStart(window); // the day's birthdays, follow-ups and fees, when any
    };
    const AfterFirstFrame openStores(window, [&stores] { stores.StartOpening(); });
    window.show();
    const int code = app.exec();
    return code;
}

} // namespace ori9
