/*
 * Copies a whole register into RegisterContents, where clients are addressed by their position in
 * the clients list instead of their stored ids. All clients are read first to build the
 * id-to-position map; then, client by client, its consultations with their payments and receipts,
 * its documents and its family links are appended with ids rewritten to positions, and the
 * letterhead and reading edits are copied last.
 */
#include "store/register_contents.h"

#include "store/client_register.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ori9 {

RegisterContents ReadContents(ClientRegister& reg) {
    RegisterContents contents;
    std::map<long long, long long> clientIndex; // a client's id to its index in `clients`
    std::vector<long long> ids;
    // Positions follow ForEachFound's order, and this pass must finish before any link is read,
    // since links look up relatives by position.
    reg.Clients().ForEachFound(ClientFilter::All(), [&](const StoredClient& client) {
        clientIndex.emplace(client.id, static_cast<long long>(contents.clients.size()));
        ids.push_back(client.id);
        contents.clients.push_back(client.record);
    });
    ConsultationBook& book = reg.Consultations();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const auto own = static_cast<long long>(index);
        std::vector<Consultation> consultations = book.ConsultationsOf(ids[index]);
        std::reverse(consultations.begin(), consultations.end()); // oldest first
        for (Consultation consultation : consultations) {
            // `at` is the position this consultation is about to take, so its payments and
            // receipts point there before it is pushed: with three consultations already copied,
            // `at` is 3.
            const auto at = static_cast<long long>(contents.consultations.size());
            for (Payment payment : book.PaymentsOf(consultation.id)) {
                payment.consultationId = at;
                contents.payments.push_back(payment);
            }
            for (FeeReceipt receipt : book.ReceiptsOf(consultation.id)) {
                receipt.consultationId = at;
                contents.receipts.push_back(receipt);
            }
            // The stored id is cleared and the owner becomes the client's position.
            consultation.id = 0;
            consultation.clientId = own;
            contents.consultations.push_back(std::move(consultation));
        }
        std::vector<HandedDocument> documents = book.DocumentsOf(ids[index]);
        std::reverse(documents.begin(), documents.end());
        for (HandedDocument document : documents) {
            document.id = 0;
            document.clientId = own;
            contents.documents.push_back(std::move(document));
        }
        // Each link once, from the end that comes first: the relative is `relation` to
        // this client, so it is the `relation` of this client.
        for (const Relative& relative : reg.Family().RelativesOf(ids[index])) {
            // Clients at positions 0 and 3 that are linked give one link: at 0 the relative 3 is
            // later, so {3, 0, relation} is kept; at 3 the relative 0 is earlier and is skipped. A
            // relative missing from the map is skipped too.
            const auto found = clientIndex.find(relative.client.id);
            if (found != clientIndex.end() && found->second > own) {
                contents.links.push_back({found->second, own, relative.relation});
            }
        }
    }
    // Receipts were gathered client by client, so they are sorted by number across all clients.
    std::sort(contents.receipts.begin(), contents.receipts.end(),
              [](const FeeReceipt& a, const FeeReceipt& b) { return a.number < b.number; });
    contents.letterhead = reg.LetterheadLines().Read();
    contents.edits = reg.EditedReadings().ReadingEditList();
    return contents;
}

} // namespace ori9
