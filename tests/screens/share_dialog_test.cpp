#include "core/message_texts.h"
#include "matching/ui/match_making_window.h"
#include "print/print_device.h"
#include "ui/share_dialog.h"

#include "support/qt_app.h"
#include "support/temp_folder.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace ori9 {
namespace {

// Takes the links the dialog opens instead of the desktop.
class OpenedLinks : public QObject {
    Q_OBJECT
  public:
    QStringList links;
  public slots:
    void Open(const QUrl& url) { links << url.toString(); }
};

class ShareDialogTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        // A stand-in mail program that writes down the words it was started with.
        program = folder.path() / "xdg-email";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \""
                               << (folder.path() / "args.txt").string() << "\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("ORI9_MAIL_PROGRAM", program.c_str(), 1);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    }
    void TearDown() override {
        unsetenv("ORI9_MAIL_PROGRAM");
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void Open(Language language) {
        SharedPrintout printout{[](PrintDevice& device) {
                                    device.Print(0, "RAM KUMAR");
                                    device.EndLine();
                                    device.EndDocument();
                                },
                                QStringLiteral("RAM KUMAR - Predictions.pdf"), language,
                                QStringLiteral("RAM KUMAR")};
        dialog = std::make_unique<ShareDialog>(fakes.services(), printout, shared());
        dialog->show();
    }
    std::filesystem::path shared() const { return folder.path() / "shared"; }
    std::string pdf() const { return (shared() / "RAM KUMAR - Predictions.pdf").string(); }
    std::string Arguments() const {
        std::ifstream in(folder.path() / "args.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Type(const char* field, const QString& text) {
        QTest::keyClicks(Child<QLineEdit>(*dialog, field), text);
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(*dialog, button), Qt::LeftButton);
    }

    TestServices fakes;
    TempFolder folder;
    std::filesystem::path program;
    OpenedLinks opened;
    std::unique_ptr<ShareDialog> dialog;
};

TEST_F(ShareDialogTest, HandsThePdfToTheMailProgramWithTheSubjectInTheClientsLanguage) {
    const struct {
        Language language;
        const char* subject;
    } cases[] = {{Language::English, "Your numerology report - RAM KUMAR"},
                 {Language::Hindi, "आपकी अंक ज्योतिष रिपोर्ट - RAM KUMAR"}};
    for (const auto& [language, subject] : cases) {
        Open(language);
        EXPECT_EQ(Child<QLineEdit>(*dialog, "mailSubject")->text(), QString::fromUtf8(subject));
        Type("mailAddress", QStringLiteral("ram@example.com"));
        Click("sendMailButton");
        EXPECT_EQ(Arguments(),
                  "--attach\n" + pdf() + "\n--subject\n" + subject + "\nram@example.com\n");
        std::ifstream written(pdf(), std::ios::binary);
        std::string head(5, '\0');
        written.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-");
        EXPECT_FALSE(dialog->isVisible()); // done: the mail program has the message
        EXPECT_TRUE(fakes.messages.shown().empty());
    }
}

TEST_F(ShareDialogTest, AMissingOrWrongAddressIsToldAndNothingIsHandedOver) {
    Open(Language::English);
    Click("sendMailButton");
    Type("mailAddress", QStringLiteral("ram at example.com"));
    Click("sendMailButton");
    EXPECT_EQ(fakes.messages.texts(),
              QStringList({messages::kMailAddressMissing,
                           QString(messages::kMailAddressInvalid) + "ram at example.com"}));
    EXPECT_EQ(Arguments(), "");
    EXPECT_FALSE(std::filesystem::exists(pdf()));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ShareDialogTest, WhatsAppOpensTheChatAndShowsThePdfsFolder) {
    Open(Language::Hindi);
    Click("whatsAppButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList({messages::kPhoneInvalid}));
    EXPECT_TRUE(opened.links.isEmpty());
    Type("phoneNumber", QStringLiteral("+91 98765-43210"));
    Click("whatsAppButton");
    EXPECT_EQ(
        opened.links,
        QStringList({QStringLiteral("https://wa.me/919876543210"),
                     QUrl::fromLocalFile(QString::fromStdString(shared().string())).toString()}));
    EXPECT_TRUE(std::filesystem::exists(pdf()));
    EXPECT_EQ(Arguments(), ""); // no mail
}

TEST_F(ShareDialogTest, TheMatchSheetsButtonOpensTheDialogForTheCouple) {
    struct : LetterheadSource {
        Letterhead Read() const override { return {}; }
    } letterhead;
    MatchMakingWindow window(
        fakes.services(), [] { return Language::Hindi; }, letterhead);
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "shareButton"), Qt::LeftButton);
    auto* shown = window.findChild<ShareDialog*>(QStringLiteral("ShareDialog"));
    ASSERT_NE(shown, nullptr);
    const QString subject = Child<QLineEdit>(*shown, "mailSubject")->text();
    EXPECT_TRUE(subject.startsWith(QString::fromUtf8("आपकी अंक ज्योतिष रिपोर्ट - ")))
        << subject.toStdString();
    EXPECT_TRUE(subject.contains(QStringLiteral(" and "))) << subject.toStdString();
}

} // namespace
} // namespace ori9

#include "share_dialog_test.moc"
