#include "core/io_error.h"
#include "store/client_store.h"

namespace ori9 {

namespace {

[[noreturn]] void NotYet(const ClientStore& store) {
    throw IoError(IoError::Kind::Failed, store.Describe(),
                  "Consultations are not yet kept in " + store.Describe() + ".");
}

} // namespace

Consultation ClientStore::AddConsultation(const Consultation&) { NotYet(*this); }
Consultation ClientStore::UpdateConsultation(const Consultation&) { NotYet(*this); }
Consultation ClientStore::AddPayment(const Payment&) { NotYet(*this); }
std::optional<Consultation> ClientStore::FindConsultation(long long) { NotYet(*this); }
std::vector<Consultation> ClientStore::ConsultationsOf(long long) { NotYet(*this); }
std::vector<Payment> ClientStore::PaymentsOf(long long) { NotYet(*this); }
FeeReceipt ClientStore::IssueReceipt(long long, const Date&) { NotYet(*this); }
std::vector<FeeReceipt> ClientStore::ReceiptsOf(long long) { NotYet(*this); }
HandedDocument ClientStore::RecordHandedDocument(const HandedDocument&) { NotYet(*this); }
std::vector<HandedDocument> ClientStore::DocumentsOf(long long) { NotYet(*this); }
DueList ClientStore::Due(const Date&, const Date&) { NotYet(*this); }

} // namespace ori9
