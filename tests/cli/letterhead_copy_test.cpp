// The letterhead kept beside a register without a passphrase: a print reads the copy while
// the register is unchanged and the register again once it changed; a register with a
// passphrase is never copied, and a copy made before its passphrase was set goes.
#include "cli/letterhead_copy.h"
#include "support/cli_json.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>

namespace ori9 {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LetterheadCopy : public testing::Test {
  protected:
    // With a passphrase as ori9-cli is given one: ORI9_PASSPHRASE (the edited readings are
    // read with it too).
    CliRun Run(std::vector<std::string> args, std::optional<std::string> passphrase = {}) {
        args.insert(args.end(), {"--store", m_folder.path().string()});
        CliContext context = ShippedContext();
        context.passphrase = passphrase;
        if (passphrase) {
            setenv("ORI9_PASSPHRASE", passphrase->c_str(), 1);
        }
        CliRun run = RunCliWith(args, context);
        unsetenv("ORI9_PASSPHRASE");
        return run;
    }
    void SetHeader(const std::string& header) {
        const CliRun run = Run({"letterhead", "--set", "HEADER=" + header});
        ASSERT_EQ(run.code, 0) << run.err;
    }
    // The register as it is when last written a minute ago: only such a register is copied.
    void Settle() {
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 60, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Register().c_str(), times, 0), 0);
    }
    // The lines printed on a report, all together.
    std::string Printed(std::optional<std::string> passphrase = {}) {
        const CliRun run =
            Run({"print", "--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--layout"},
                std::move(passphrase));
        EXPECT_EQ(run.code, 0) << run.err;
        std::string texts;
        for (const std::string& text : LayoutTexts(nlohmann::json::parse(run.out))) {
            texts += text + "\n";
        }
        return texts;
    }
    std::filesystem::path Register() const { return m_folder / "Base"; }
    std::filesystem::path Copy() const { return LetterheadCopyFile(Register()); }

    TempFolder m_folder;
};

TEST_F(LetterheadCopy, APrintReadsTheCopyWhileTheRegisterIsUnchanged) {
    SetHeader("SHARMA NUMEROLOGY");
    Settle();
    EXPECT_NE(Printed().find("SHARMA NUMEROLOGY"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(Copy()));
    EXPECT_EQ(std::filesystem::status(Copy()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Another line of the same length put into the copy is what the next print shows: the
    // register itself was not read.
    std::string copy = Contents(Copy());
    const auto at = copy.find("SHARMA NUMEROLOGY");
    ASSERT_NE(at, std::string::npos);
    copy.replace(at, 6, "KAPOOR");
    std::ofstream(Copy(), std::ios::binary | std::ios::trunc) << copy;
    EXPECT_NE(Printed().find("KAPOOR NUMEROLOGY"), std::string::npos);
}

TEST_F(LetterheadCopy, ARegisterChangedSinceIsReadAgain) {
    SetHeader("SHARMA NUMEROLOGY");
    Settle();
    Printed();
    ASSERT_TRUE(std::filesystem::exists(Copy()));
    // Changed at once after the copy, and again (the letterhead, then a client), each time
    // the print shows the register as it is now.
    SetHeader("VERMA ASTRO NUMEROLOGY");
    std::string printed = Printed();
    EXPECT_NE(printed.find("VERMA ASTRO NUMEROLOGY"), std::string::npos);
    EXPECT_EQ(printed.find("SHARMA"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Copy())); // not settled yet: no copy
    Settle();
    Printed();
    ASSERT_TRUE(std::filesystem::exists(Copy()));
    SetHeader("GUPTA NUMEROLOGY");
    Settle(); // the same time as the copy's: the size or the change time still tell
    printed = Printed();
    EXPECT_NE(printed.find("GUPTA NUMEROLOGY"), std::string::npos);
    EXPECT_EQ(printed.find("VERMA"), std::string::npos);
}

TEST_F(LetterheadCopy, AnEditedReadingIsPrintedBeforeAndAfterTheCopyIsMade) {
    SetHeader("SHARMA NUMEROLOGY");
    m_folder.Write("reading.txt", "My own reading of three.\n");
    const CliRun set =
        Run({"texts", "set", "Gn1.TXT", "GN13E", "--from", (m_folder / "reading.txt").string()});
    ASSERT_EQ(set.code, 0) << set.err;
    Settle();
    const std::vector<std::string> print = {"print",      "--name",   "RAM",  "--dob",
                                            "03/01/1990", "--select", "Gen1", "--layout"};
    for (int run = 0; run < 2; ++run) { // the second run has the copy
        const CliRun printed = Run(print);
        ASSERT_EQ(printed.code, 0) << printed.err;
        const std::vector<std::string> texts = LayoutTexts(nlohmann::json::parse(printed.out));
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text.find("My own reading of three.") != std::string::npos;
        })) << run;
        EXPECT_TRUE(std::filesystem::exists(Copy()));
    }
}

TEST_F(LetterheadCopy, ARegisterWithAPassphraseIsNeverCopied) {
    SetHeader("SHARMA NUMEROLOGY");
    Settle();
    Printed();
    ASSERT_TRUE(std::filesystem::exists(Copy()));
    CliContext setting = ShippedContext();
    int answers = 0;
    setting.readSecret = [&answers](const std::string&) -> std::optional<std::string> {
        return ++answers <= 2 ? std::optional<std::string>("blue lotus 42") : std::nullopt;
    };
    const CliRun set =
        RunCliWith({"store", "passphrase", "--store", m_folder.path().string()}, setting);
    ASSERT_EQ(set.code, 0) << set.err;
    Settle();
    // Without the passphrase nothing is printed, and the copy of the open register is gone.
    const CliRun refused =
        Run({"print", "--name", "RAM", "--dob", "11/11/1999", "--select", "Lucky", "--layout"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_FALSE(std::filesystem::exists(Copy()));
    EXPECT_NE(Printed("blue lotus 42").find("SHARMA NUMEROLOGY"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Copy()));
}

} // namespace
} // namespace ori9
