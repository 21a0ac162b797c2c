#include "core/io_error.h"
#include "core/mail_hand_over.h"
#include "core/message_texts.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ori9 {
namespace {

TEST(MailHandOver, TakesPlainAddressesOnly) {
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"ram@example.com", true},
        {"ram.kumar+reports@mail.example.co.in", true},
        {"o'neil@example.org", true},
        {"", false},
        {"ram", false},
        {"ram@", false},
        {"@example.com", false},
        {"ram@example", false},
        {"ram@@example.com", false},
        {"ram@example.com, sita@example.com", false},
        {"Ram <ram@example.com>", false},
        {"ram kumar@example.com", false},
        {"-attach@example.com", false}, // would be an option of the mail program
        {"ram@-example.com", false},
        {"ram@example..com", false},
        {"ram@example.c", false},
        {"ram;rm@example.com", false},
        {"राम@example.com", false},
    };
    for (const auto& [address, taken] : cases) {
        EXPECT_EQ(CheckMailAddress(address).ok(), taken) << address;
    }
    EXPECT_EQ(CheckMailAddress("").reason(), messages::kMailAddressMissing);
}

TEST(MailHandOver, OpensAChatWithTheDigitsOfTheNumber) {
    EXPECT_EQ(WhatsAppChatUrl("+91 98765-43210").value(), "https://wa.me/919876543210");
    EXPECT_EQ(WhatsAppChatUrl("(91) 9876543210").value(), "https://wa.me/919876543210");
    for (const char* refused :
         {"", "98765", "09876543210", "91 98765 43210 x", "91+9876543210", "9876543210123456"}) {
        EXPECT_FALSE(WhatsAppChatUrl(refused).ok()) << refused;
    }
}

TEST(MailHandOver, SubjectIsInTheClientsLanguage) {
    EXPECT_EQ(MailSubject(Language::English, "RAM KUMAR"), "Your numerology report - RAM KUMAR");
    EXPECT_EQ(MailSubject(Language::Hindi, "RAM KUMAR"), "आपकी अंक ज्योतिष रिपोर्ट - RAM KUMAR");
    EXPECT_EQ(MailSubject(Language::Hindi, ""), "आपकी अंक ज्योतिष रिपोर्ट");
}

// A stand-in mail program that writes the words it was started with, one a line.
class FakeMailProgram {
  public:
    FakeMailProgram() {
        m_program = m_folder.path() / "xdg-email";
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \""
                                 << (m_folder.path() / "args.txt").string() << "\"\n"
                                 << "exit ${FAKE_MAIL_EXIT:-0}\n";
        std::filesystem::permissions(m_program, std::filesystem::perms::owner_all);
        setenv("ORI9_MAIL_PROGRAM", m_program.c_str(), 1);
        m_pdf = (m_folder.path() / "RAM KUMAR - Predictions.pdf").string();
        std::ofstream(m_pdf) << "%PDF-1.7\n";
    }
    ~FakeMailProgram() {
        unsetenv("ORI9_MAIL_PROGRAM");
        unsetenv("FAKE_MAIL_EXIT");
    }
    std::string Arguments() const {
        std::ifstream in(m_folder.path() / "args.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    const std::string& pdf() const { return m_pdf; }
    std::string folderFile(const char* name) const { return (m_folder.path() / name).string(); }

  private:
    TempFolder m_folder;
    std::filesystem::path m_program;
    std::string m_pdf;
};

TEST(MailHandOver, GivesTheMailProgramTheAttachmentSubjectAndAddress) {
    FakeMailProgram mail;
    for (const Language language : {Language::English, Language::Hindi}) {
        const std::string subject = MailSubject(language, "RAM KUMAR");
        ASSERT_TRUE(HandToMailProgram({mail.pdf(), "ram@example.com", subject}).ok());
        EXPECT_EQ(mail.Arguments(),
                  "--attach\n" + mail.pdf() + "\n--subject\n" + subject + "\nram@example.com\n");
    }
}

TEST(MailHandOver, RefusesAMissingPdfOrABadAddressWithoutStartingTheProgram) {
    FakeMailProgram mail;
    const Result<> noFile =
        HandToMailProgram({mail.folderFile("none.pdf"), "ram@example.com", "S"});
    EXPECT_EQ(noFile.reason(), messages::kMailAttachmentMissing + mail.folderFile("none.pdf"));
    std::ofstream(mail.folderFile("notes.txt")) << "not a PDF";
    EXPECT_FALSE(HandToMailProgram({mail.folderFile("notes.txt"), "ram@example.com", "S"}).ok());
    EXPECT_FALSE(HandToMailProgram({mail.folderFile(""), "ram@example.com", "S"}).ok());
    EXPECT_FALSE(HandToMailProgram({mail.pdf(), "", "S"}).ok());
    EXPECT_FALSE(HandToMailProgram({mail.pdf(), "ram", "S"}).ok());
    EXPECT_EQ(mail.Arguments(), "");
}

TEST(MailHandOver, TellsWhenTheMailProgramIsMissingOrRefuses) {
    FakeMailProgram mail;
    setenv("FAKE_MAIL_EXIT", "3", 1);
    EXPECT_THROW(HandToMailProgram({mail.pdf(), "ram@example.com", "S"}), IoError);
    setenv("ORI9_MAIL_PROGRAM", mail.folderFile("no-such-program").c_str(), 1);
    EXPECT_THROW(HandToMailProgram({mail.pdf(), "ram@example.com", "S"}), IoError);
}

} // namespace
} // namespace ori9
