/*
 * Checks a client's e-mail address and the PDF to be sent, then starts an outside mail program
 * with the file attached and waits for it. The program's argument vector is built from
 * MailProgramArguments with the program name put in front. A bad address or attachment comes back
 * as a Refused value, while a program that cannot be started or exits with an error is thrown as
 * an IoError. Separately, WhatsAppChatUrl turns a typed phone number into a chat link.
 */
#include "core/mail_hand_over.h"

#include "core/io_error.h"
#include "core/message_texts.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

// Declared so that posix_spawnp can pass the program's own environment on to the mail program.
extern char** environ;

namespace ori9 {

namespace {

// Plain ASCII ranges are used rather than isalnum, so the result never depends on the locale.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters an address may hold beyond letters and digits: enough for every address
// in use, and none that a shell, a mail header or an address list gives a meaning.
bool AllowedInLocalPart(char c) {
    return IsAsciiLetterOrDigit(c) || std::string_view("._%+-'").find(c) != std::string_view::npos;
}

bool AllowedInDomain(char c) {
    return IsAsciiLetterOrDigit(c) || c == '.' || c == '-';
}

// A path is treated as a PDF only when it is an existing regular file whose first five bytes are
// "%PDF-"; a directory or a missing path gives false before any read.
bool IsPdf(const std::string& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    char head[5] = {};
    in.read(head, sizeof head);
    // The gcount check refuses a file shorter than five bytes, whose unread bytes would otherwise
    // stay zero.
    return in.gcount() == 5 && std::string_view(head, 5) == "%PDF-";
}

} // namespace

Result<> CheckMailAddress(std::string_view address) {
    if (address.empty()) {
        return Refused{messages::kMailAddressMissing};
    }
    const auto invalid = [address] {
        return Refused{std::string(messages::kMailAddressInvalid) + std::string(address)};
    };
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != address.npos) {
        return invalid();
    }
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    // The local part may not open with '-' or '.', nor end with '.'.
    if (local.front() == '-' || local.front() == '.' || local.back() == '.') {
        return invalid();
    }
    for (const char c : local) {
        if (!AllowedInLocalPart(c)) {
            return invalid();
        }
    }
    // The last dot must not open the domain and must have at least two characters after it. For
    // "example.c" the dot is at 7 and 7 + 3 > 9, so it is refused; "example.co" (10 > 10 is false)
    // passes.
    const std::size_t dot = domain.rfind('.');
    if (domain.empty() || dot == std::string_view::npos || dot == 0 || dot + 3 > domain.size() ||
        domain.front() == '-' || domain.find("..") != domain.npos) {
        return invalid();
    }
    for (const char c : domain) {
        if (!AllowedInDomain(c)) {
            return invalid();
        }
    }
    return {};
}

// With an empty client name the subject is the bare text, with no trailing " - ".
std::string MailSubject(Language language, std::string_view client) {
    std::string subject =
        language == Language::Hindi ? messages::kMailSubjectHindi : messages::kMailSubjectEnglish;
    if (!client.empty()) {
        subject += " - ";
        subject += client;
    }
    return subject;
}

Result<std::string> WhatsAppChatUrl(std::string_view phone) {
    std::string digits;
    // Digits are kept, while spaces, dashes and brackets are dropped; '+' is allowed only as the
    // very first character. So "+91 98765-43210" becomes "919876543210".
    for (std::size_t i = 0; i < phone.size(); ++i) {
        const char c = phone[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!(c == ' ' || c == '-' || c == '(' || c == ')' || (c == '+' && i == 0))) {
            return Refused{messages::kPhoneInvalid};
        }
    }
    // Twelve digits pass. A number with fewer than 10 or more than 15 digits, or one opening with
    // 0 like a local trunk prefix, is refused.
    if (digits.size() < 10 || digits.size() > 15 || digits.front() == '0') {
        return Refused{messages::kPhoneInvalid};
    }
    return "https://wa.me/" + digits;
}

std::vector<std::string> MailProgramArguments(const MailHandOver& mail) {
    return {"--attach", mail.attachment, "--subject", mail.subject, mail.address};
}

Result<> HandToMailProgram(const MailHandOver& mail) {
    if (const Result<> address = CheckMailAddress(mail.address); !address.ok()) {
        return address;
    }
    if (!IsPdf(mail.attachment)) {
        return Refused{messages::kMailAttachmentMissing + mail.attachment};
    }
    // An ORI9_MAIL_PROGRAM that is set but empty counts as unset.
    const char* chosen = std::getenv("ORI9_MAIL_PROGRAM");
    const std::string program = chosen != nullptr && *chosen != '\0' ? chosen : "xdg-email";
    std::vector<std::string> arguments = MailProgramArguments(mail);
    // The program name goes first so the child sees it as argv[0].
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // The pointers point into the strings of `arguments`, which must stay alive and unchanged
    // until posix_spawnp returns; data() gives a writable char* from C++17 on.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started =
        posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (started != 0) {
        throw IoError(IoError::Kind::Missing, program,
                      messages::kMailProgramMissing + mail.attachment);
    }
    int status = 0;
    // The wait is retried when a signal interrupts it, so the child is always reaped before its
    // status is read.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal, or exiting with any status other than 0, counts as refusing the
    // message.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw IoError(IoError::Kind::Failed, program,
                      messages::kMailProgramFailed + mail.attachment);
    }
    return {};
}

} // namespace ori9
