#include "store/register_contents.h"

#include "store/client_register.h"

#include <utility>

namespace ori9 {

RegisterContents ReadContents(ClientRegister& reg) {
    RegisterContents contents;
    reg.Clients().ForEachFound(ClientFilter::All(), [&](const StoredClient& client) {
        contents.clients.push_back(client.record);
    });
    contents.letterhead = reg.LetterheadLines().Read();
    contents.edits = reg.EditedReadings().ReadingEditList();
    return contents;
}

} // namespace ori9
