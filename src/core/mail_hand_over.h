// Handing a PDF to the desktop's own mail program (xdg-email), and the WhatsApp chat link
// of a phone number. The program never sends mail itself: no mail password is asked for
// or kept.
#pragma once

#include "core/language.h"
#include "core/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

struct MailHandOver {
    std::string attachment; // the PDF, an absolute path
    std::string address;    // the client's e-mail address
    std::string subject;
};

// One plain address (name@example.com): no spaces, no second address, no display name and
// nothing the mail program could take for an option.
Result<> CheckMailAddress(std::string_view address);

// The subject a printout is sent with, in the client's language: "Your numerology report -
// RAM KUMAR".
std::string MailSubject(Language language, std::string_view client);

// https://wa.me/ and the digits of the number, an international number (10 to 15 digits,
// spaces, dashes, brackets and a leading + allowed).
Result<std::string> WhatsAppChatUrl(std::string_view phone);

// What the mail program is started with: --attach FILE --subject S ADDRESS.
std::vector<std::string> MailProgramArguments(const MailHandOver& mail);

// Starts the mail program (ORI9_MAIL_PROGRAM when set, else xdg-email on the PATH) with
// the PDF attached and waits for it to take the message. Throws IoError when there is
// none or it refuses; the address and attachment are checked first (a Refused value).
Result<> HandToMailProgram(const MailHandOver& mail);

} // namespace ori9
