#include "shell/ui/record_screen_openers.h"

#include "babynames/ui/baby_name_finder_window.h"
#include "core/message_texts.h"
#include "records/ui/batch_print_window.h"
#include "records/ui/birthday_letters_window.h"
#include "records/ui/letterhead_editor_window.h"
#include "records/ui/open_menu_window.h"
#include "records/ui/query_by_name_window.h"
#include "records/ui/save_record_window.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "store/baby_store.h"
#include "ui/fonts.h"

#include <QStandardPaths>

namespace ori9 {

namespace {

// The record screens need the client store; when it could not be opened the operator is
// told why and the screen stays shut.
bool ClientStoreOpen(const Services& services) {
    const auto why = services.clients.Unavailable();
    if (!why) {
        return true;
    }
    services.messages.Inform(Latin(messages::kNoClientStore) + *why);
    return false;
}

} // namespace

void OpenSaveRecord(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    SaveRecordWindow window(services, host.Screen().Current(), &host);
    window.exec();
    host.ShowMainScreen();
}

void OpenOpenMenu(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    MainScreen& screen = host.Screen();
    screen.SetOrigin(PersonOrigin::Typed);
    auto* window = new OpenMenuWindow(
        services,
        [&host, &screen](const ClientRecord& client) {
            screen.OpenRecord(client, PersonOrigin::SavedClients);
            host.ShowMainScreen();
        },
        &host);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void OpenQueryByName(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    auto* window = new QueryByNameWindow(services, &host);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void OpenHeaderEditor(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    LetterheadEditorWindow editor(services, LetterheadLines::Header, &host);
    editor.exec();
}

void OpenFooterEditor(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    LetterheadEditorWindow editor(services, LetterheadLines::Footer, &host);
    editor.exec();
}

void FillInLetterhead(MainWindow& host, QWidget* parent) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    LetterheadEditorWindow header(services, LetterheadLines::Header, parent ? parent : &host);
    if (header.exec() != QDialog::Accepted) {
        return;
    }
    LetterheadEditorWindow footer(services, LetterheadLines::Footer, parent ? parent : &host);
    footer.exec();
}

void OpenBabyNameFinder(MainWindow& host) {
    const Services& services = host.SharedServices();
    const Stores& stores = services.stores.Get();
    if (!stores.babies) {
        const std::string why = stores.problems.empty() ? std::string() : stores.problems.back();
        services.messages.Inform(Latin(messages::kNoBabyStore) + QString::fromStdString(why));
        return;
    }
    std::vector<BabyName> boys;
    std::vector<BabyName> girls;
    try {
        boys = stores.babies->Names(BabyList::Boys);
        girls = stores.babies->Names(BabyList::Girls);
    } catch (const IoError& error) {
        services.messages.Inform(Latin(messages::kNoBabyStore) +
                                 QString::fromStdString(error.what()));
        return;
    }
    BabyNameFinderWindow finder(services, std::move(boys), std::move(girls), &host);
    finder.exec();
}

void OpenBirthdayLetters(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    MainScreen& screen = host.Screen();
    auto* letters = new BirthdayLettersWindow(
        services, services.clients.letterhead(), [&screen] { return screen.language(); }, &host);
    letters->setAttribute(Qt::WA_DeleteOnClose);
    letters->show();
    letters->activateWindow();
}

// The batch prints into a folder of the user's documents unless another is typed.
void OpenBatchPrint(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    MainScreen& screen = host.Screen();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QStringLiteral("/ORI-9 Reports");
    auto* batch = new BatchPrintWindow(
        services, *services.stores.Get().clients, [&screen] { return screen.language(); }, folder,
        &host);
    batch->setAttribute(Qt::WA_DeleteOnClose);
    batch->show();
    batch->activateWindow();
}

} // namespace ori9
