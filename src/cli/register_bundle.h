#pragma once

#include "store/register_contents.h"

#include <string>

// A register's clients with everything on their cards, as one JSON file: the clients (with
// phone, e-mail, language and notes), their consultations, payments, fee receipts, the
// documents handed to them and their family links. `clients export --json` writes it and
// `clients import --json` fills an empty register with it.
//
//   {"format": "ori9-register", "version": 1,
//    "clients": [{"ref_no", "name", "name_devanagari", "dob", "prd_date", "add1", "add2",
//                 "add3", "phone", "email", "lang", "notes"}],
//    "consultations": [{"client", "date", "note", "adopted_name", "adopted_on", "fee_paise",
//                       "paid_paise", "follow_up"}],
//    "payments": [{"consultation", "date", "amount_paise"}],
//    "receipts": [{"number", "consultation", "date", "amount_paise"}],
//    "documents": [{"client", "what", "date", "lang", "pdf"}],
//    "family": [{"client", "relative", "relation"}]}
//
// A client is named by its place in "clients" and a consultation by its place in
// "consultations", counted from 0; dates are dd/mm/yyyy (null for none), amounts whole
// paise, so that nothing is rounded on the way.
namespace ori9 {

// The bundle of what `contents` holds (its letterhead and edited readings are not carried).
std::string RegisterBundleText(const RegisterContents& contents);

// The contents a bundle holds, every entry checked; a file that is no bundle, or an entry
// that breaks a rule or names a client or consultation the bundle lacks, is refused with a
// Refusal naming it.
RegisterContents ReadRegisterBundle(const std::string& text);

} // namespace ori9
