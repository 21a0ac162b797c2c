/*
 * Builds the share command. RunShare makes the --pdf path absolute and normal, takes the subject
 * from --subject or from MailSubject in --lang, and hands file, address and subject to
 * HandToMailProgram. A failed hand-over becomes a Refusal carrying its reason; on success the
 * three values are written as JSON.
 */
#include "cli/cli_share.h"

#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "core/mail_hand_over.h"

#include <filesystem>
#include <system_error>

namespace ori9 {

void RunShare(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const std::string pdf = Required(args, "--pdf");
    std::error_code error;
    // If absolute fails, error is set and the path is passed on exactly as given.
    const std::filesystem::path file = std::filesystem::absolute(pdf, error);
    const std::string subject =
        args.Value("--subject").value_or(MailSubject(LanguageOption(args), ""));
    // The mail program reads the file after it returns: the path it gets is absolute.
    const MailHandOver mail{error ? pdf : file.lexically_normal().string(), Required(args, "--to"),
                            subject};
    if (const Result<> handed = HandToMailProgram(mail); !handed.ok()) {
        throw Refusal(handed.reason());
    }
    json.Field("pdf", mail.attachment).Field("to", mail.address).Field("subject", mail.subject);
}

std::vector<CliCommand> ShareCommands() {
    return {{"share",
             "hand a PDF to the desktop's mail program, addressed to a client",
             {{"--pdf", 1, "FILE", "the PDF to attach"},
              {"--to", 1, "ADDRESS", "the client's e-mail address"},
              {"--subject", 1, "S", "the subject (the report's subject in --lang)"},
              kLangOption},
             "",
             0,
             Json(RunShare)}};
}

} // namespace ori9
