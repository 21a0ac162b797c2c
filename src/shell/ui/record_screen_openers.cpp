/*
 * Opens the record screens that the main window's menus and buttons lead to, each through a free
 * function that takes the MainWindow as host and uses its shared services. Most first check the
 * client store through ClientStoreOpen, which tells the operator why it is shut. Modal screens run
 * with exec and are finished before the function returns. The others are created with the host as
 * parent, delete themselves on close, and get callbacks that capture the host by reference. A
 * client's card and the Today window are not duplicated: an open one is raised instead, and cards
 * reach back to the main screen through CardActionsFor.
 */
#include "shell/ui/record_screen_openers.h"

#include "babynames/ui/baby_name_finder_window.h"
#include "core/message_texts.h"
#include "matching/ui/match_making_window.h"
#include "records/ui/batch_print_window.h"
#include "records/ui/birthday_letters_window.h"
#include "records/ui/client_card_window.h"
#include "records/ui/letterhead_editor_window.h"
#include "records/ui/open_menu_window.h"
#include "records/ui/query_by_name_window.h"
#include "records/ui/save_record_window.h"
#include "records/ui/today_window.h"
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
    // Unavailable gives a reason only when the store is shut; an empty result means it is open.
    const auto why = services.clients.Unavailable();
    if (!why) {
        return true;
    }
    // The message is the kNoClientStore text with the reason appended.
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
    // Runs once the modal window has closed, whatever its outcome.
    host.ShowMainScreen();
}

void OpenOpenMenu(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    MainScreen& screen = host.Screen();
    // Typed is set before the menu appears; only picking a record switches the origin to
    // SavedClients.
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
    // Cards go through OpenClientCard, so a client whose card is already open gets that card
    // raised.
    window->SetCardOpener([&host](long long clientId) { OpenClientCard(host, clientId); });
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
    // With no parent given, the editors sit on the host.
    LetterheadEditorWindow header(services, LetterheadLines::Header, parent ? parent : &host);
    // The footer is asked for only if the header was accepted; cancelling the header ends the
    // step.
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
        // The reason is the last recorded store problem, or nothing when the list is empty.
        const std::string why = stores.problems.empty() ? std::string() : stores.problems.back();
        services.messages.Inform(Latin(messages::kNoBabyStore) + QString::fromStdString(why));
        return;
    }
    std::vector<BabyName> boys;
    std::vector<BabyName> girls;
    // Both lists are read before the window opens; an IoError from either ends with its message.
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
    // With a documents folder of /home/u/Documents, this gives /home/u/Documents/ORI-9 Reports.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QStringLiteral("/ORI-9 Reports");
    auto* batch = new BatchPrintWindow(
        services, *services.stores.Get().clients, [&screen] { return screen.language(); }, folder,
        &host);
    batch->setAttribute(Qt::WA_DeleteOnClose);
    batch->show();
    batch->activateWindow();
}

namespace {

// Gathers the four things a client card can ask of the main window: show the record, match-making,
// baby names and opening another card.
CardActions CardActionsFor(MainWindow& host) {
    CardActions actions;
    actions.openOnMainScreen = [&host](const ClientRecord& client) {
        host.Screen().OpenRecord(client, PersonOrigin::SavedClients);
        host.ShowMainScreen();
        host.activateWindow();
    };
    actions.matchMaking = [&host](const ClientRecord& client, const ClientRecord& relative) {
        MainScreen& screen = host.Screen();
        auto* match = new MatchMakingWindow(
            host.SharedServices(), [&screen] { return screen.language(); },
            host.SharedServices().clients.letterhead(), &host);
        // Both names are shown in English whatever the main screen's language, and dates are
        // formatted with FormatDate.
        match->SetCouple(Shown(client.name, Language::English),
                         QString::fromStdString(FormatDate(client.dob)),
                         Shown(relative.name, Language::English),
                         QString::fromStdString(FormatDate(relative.dob)));
        match->setAttribute(Qt::WA_DeleteOnClose);
        match->show();
        match->activateWindow();
    };
    actions.babyNames = [&host](const ClientRecord&) { OpenBabyNameFinder(host); };
    actions.openCard = [&host](long long clientId) { OpenClientCard(host, clientId); };
    return actions;
}

} // namespace

void OpenClientCard(MainWindow& host, long long clientId) {
    // findChildren searches every descendant of the host, so at most one card per client id is
    // made here.
    for (ClientCardWindow* open : host.findChildren<ClientCardWindow*>()) {
        if (open->ClientId() == clientId) {
            open->show();
            open->raise();
            open->activateWindow();
            return;
        }
    }
    const Services& services = host.SharedServices();
    // The language is taken once, at opening.
    auto* card = new ClientCardWindow(services, clientId, host.Screen().language(),
                                      CardActionsFor(host), &host);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->show();
    card->activateWindow();
}

void OpenToday(MainWindow& host) {
    const Services& services = host.SharedServices();
    if (!ClientStoreOpen(services)) {
        return;
    }
    // At most one Today window; an open one is refreshed before it is raised.
    if (auto* open = host.findChild<TodayWindow*>()) {
        open->Refresh();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* today = new TodayWindow(
        services, host.Screen().language(),
        [&host](long long clientId) { OpenClientCard(host, clientId); }, &host);
    today->setAttribute(Qt::WA_DeleteOnClose);
    today->show();
    today->activateWindow();
}

void OpenTodayAtStart(MainWindow& host) {
    const Services& services = host.SharedServices();
    // The date is fixed once here and captured by value for the worker's query.
    const Date today = services.clock.Today();
    // Asked of the register worker: the main window stays usable; nothing due, no window.
    services.clients.Ask(
        &host,
        [today](ClientRegister& reg) {
            // Covers the days from today through today plus TodayWindow::kDaysAhead.
            const DueList due =
                reg.Consultations().Due(today, AddDays(today, TodayWindow::kDaysAhead));
            // Any birthday, follow-up or unpaid item counts as something due.
            return !due.birthdays.empty() || !due.followUps.empty() || !due.unpaid.empty();
        },
        [&host](bool anythingDue) {
            // With nothing due, no window opens.
            if (anythingDue) {
                OpenToday(host);
            }
        },
        {});
}

} // namespace ori9
