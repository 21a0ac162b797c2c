// ORI-9 Numerology: the desktop program.
#include "print/ui/dialog_printouts.h"
#include "records/store_location.h"
#include "services/clock.h"
#include "services/display_mode.h"
#include "services/messages.h"
#include "shell/ui/goodbye_screen.h"
#include "shell/ui/help_window.h"
#include "shell/ui/main_window.h"
#include "store/store_files.h"
#include "store/stores.h"
#include "texts/data_folder.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The client store in the program's Data folder (beside it, or in the share folder of an
// installed copy), or in the per-user folder when that cannot be written; the baby-name
// store always in the program's Data folder. What the operator
// must be told about either is returned with them.
ori9::Stores OpenProgramStores(std::vector<std::string>& notes) {
    const std::filesystem::path programData = ori9::ShippedFolder(
        QCoreApplication::applicationFilePath().toStdString(), ori9::kStoreFolderName);
    const std::filesystem::path userData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const ori9::ClientStoreFolder choice = ori9::ChooseClientStoreFolder(
        programData, userData, ori9::ClientStoreMayLiveIn(programData),
        std::filesystem::exists(userData / ori9::kClientStoreFileName));
    ori9::Stores stores = ori9::OpenStores(choice.folder, programData);
    if (choice.tellUser && stores.clients) {
        notes.push_back(ori9::UserStoreFolderMessage(choice.folder));
    }
    notes.insert(notes.end(), stores.problems.begin(), stores.problems.end());
    return stores;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORI-9 Numerology"));

    ori9::BoxMessages messages;
    ori9::SystemClock clock;
    ori9::DisplayModeKeeper displayMode;
    ori9::HelpBrowser help;
    ori9::GoodbyeFarewell farewell;
    const ori9::DataFolder data(ori9::ShippedFolder(
        QApplication::applicationFilePath().toStdString(), ori9::kShippedDataName));
    std::vector<std::string> storeNotes;
    ori9::Stores stores = OpenProgramStores(storeNotes);
    ori9::DialogPrintouts printouts;
    const ori9::Services services{messages, clock, displayMode, help,
                                  farewell, data,  printouts,   stores};

    ori9::MainWindow window(services);
    messages.SetParent(&window);
    window.show();
    // Told once the window is up, so each message stands over it.
    QTimer::singleShot(0, &window, [&messages, &storeNotes] {
        for (const std::string& note : storeNotes) {
            messages.Inform(QString::fromStdString(note), QString());
        }
    });
    return app.exec();
}
