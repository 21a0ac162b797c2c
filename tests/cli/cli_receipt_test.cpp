// The fee receipt of ori9-cli as a real PDF, written by the real program and read back
// with pdftotext: its number from the register, the amount in figures and in words, in
// the client's language or the one asked for.
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace ori9 {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Receipt : public testing::Test {
  protected:
    // Runs the real ori9-cli on this test's register; its exit code, stdout and stderr.
    CliRun Program(const std::string& arguments) const {
        // --store goes last, after the given arguments; out and err go to m_files, away from the
        // register folder.
        const std::string command = "'" ORI9_BIN_DIR "/ori9-cli' " + arguments + " --store '" +
                                    m_store.path().string() + "' >'" + (m_files / "out").string() +
                                    "' 2>'" + (m_files / "err").string() + "' </dev/null";
        const int status = std::system(command.c_str());
        // The exit code is worked out as in the other program tests: a signal gives 128 plus its
        // number.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                ReadFile(m_files / "out"), ReadFile(m_files / "err")};
    }

    nlohmann::json Ok(const std::string& arguments) const {
        const CliRun run = Program(arguments);
        EXPECT_EQ(run.code, 0) << arguments << ": " << run.err;
        // With exceptions turned off, output that is not JSON gives a discarded value instead of
        // throwing, so a failed run shows up in the check above and in the later lookups.
        return nlohmann::json::parse(run.out, nullptr, false);
    }

    std::string Pdf(const char* name) const { return (m_files / name).string(); }

    // The text of a PDF as pdftotext gives it, read from a pipe until fread returns 0; any error
    // output goes to /dev/null.
    static std::string PdfText(const std::string& pdf) {
        const std::string command = "pdftotext '" + pdf + "' - 2>/dev/null";
        std::string text;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) {
            text.append(buffer, got);
        }
        pclose(pipe);
        // A reader may give a letter with a nukta as one character (ज़ as U+095B): written
        // here as the letter and the nukta, as the program's texts write it.
        for (auto at = text.find("\u095B"); at != std::string::npos; at = text.find("\u095B")) {
            // U+095B takes 3 bytes in UTF-8; they are replaced by ज and the nukta, U+091C U+093C,
            // 6 bytes, so the searches below match the program's spelling.
            text.replace(at, 3, "\u091C\u093C");
        }
        return text;
    }

    // Every test starts with a letterhead, client ref 1 in Hindi with a Devanagari name, and a
    // visit with a fee of 2000 of which 1500.50 is paid, leaving 499.50 due.
    void SetUp() override {
        Ok("letterhead --set 'HEADER=SHRI GANESH NUMEROLOGY' 'F1=Open on all weekdays'");
        Ok("clients add --name 'RAM KUMAR' --dob 05/08/1975 --add1 'FLAT 4' --add3 PUNE "
           "--lang Hindi --name-devanagari 'राम कुमार'");
        Ok("consult add --ref 1 --date 13/12/2026 --fee 2000 --paid 1500.50");
    }

    TempFolder m_store;
    TempFolder m_files;
};

TEST_F(Receipt, NumbersEachReceiptAndWritesTheAmountInWordsInTheClientsLanguage) {
    // No --lang is given, so the receipt takes the client's own language, Hindi.
    const nlohmann::json hindi = Ok("receipt --consultation 1 --pdf '" + Pdf("hi.pdf") + "'");
    EXPECT_EQ(hindi["receipt"], 1);
    EXPECT_EQ(hindi["lang"], "Hindi") << "the client's own language";
    EXPECT_EQ(hindi["amount"], 1500.5);
    const std::string hindiText = PdfText(Pdf("hi.pdf"));
    // 1500.50 is expected in words, as one thousand five hundred rupees and fifty paise, and in
    // figures as "1,500.50".
    for (const char* shown :
         {"शुल्क रसीद", "रसीद संख्या", "एक हज़ार पाँच सौ रुपये और पचास पैसे मात्र", "1,500.50", "राम कुमार",
          "SHRI GANESH NUMEROLOGY", "Open on all weekdays"}) {
        EXPECT_NE(hindiText.find(shown), std::string::npos) << shown << "\n" << hindiText;
    }

    // Paying the 499.50 left makes the paid total 2000.00, so the second receipt states the whole
    // fee and no balance.
    Ok("consult pay --id 1 --amount 499.50");
    const nlohmann::json english =
        Ok("receipt --consultation 1 --lang English --pdf '" + Pdf("en.pdf") + "'");
    EXPECT_EQ(english["receipt"], 2) << "never a number given before";
    const std::string englishText = PdfText(Pdf("en.pdf"));
    for (const char* shown :
         {"FEE RECEIPT", "Receipt No.", "Rupees Two Thousand Only", "2,000.00", "RAM KUMAR"}) {
        EXPECT_NE(englishText.find(shown), std::string::npos) << shown << "\n" << englishText;
    }
    EXPECT_EQ(englishText.find("Balance due"), std::string::npos) << "paid in full";
    // Both are among the client's documents, newest first.
    const nlohmann::json card = Ok("clients show --ref 1");
    // Both receipts are noted on the card; the newer one, number 2, comes first.
    ASSERT_EQ(card["documents"].size(), 2u);
    EXPECT_EQ(card["documents"][0]["what"], "Fee receipt 2");
    EXPECT_EQ(card["documents"][0]["lang"], "English");
    EXPECT_EQ(card["documents"][1]["lang"], "Hindi");
}

TEST_F(Receipt, ARefusedReceiptTakesNoNumberAndWritesNoFile) {
    // A second visit, with nothing paid, for the "nothing paid" case below.
    Ok("consult add --ref 1 --date 14/12/2026 --fee 500");
    TempFolder other;
    other.Write("notes.txt", "my own notes");
    // The last case asks for 31/09/2026, a date that does not exist.
    const std::string cases[] = {
        "receipt --consultation 9 --pdf '" + Pdf("none.pdf") + "'",                // no such visit
        "receipt --consultation 2 --pdf '" + Pdf("none.pdf") + "'",                // nothing paid
        "receipt --consultation x --pdf '" + Pdf("none.pdf") + "'",                // no number
        "receipt --consultation 1 --pdf '" + (other / "notes.txt").string() + "'", // not a PDF
        "receipt --consultation 1 --date 31/09/2026 --pdf '" + Pdf("none.pdf") + "'",
    };
    for (const std::string& line : cases) {
        const CliRun run = Program(line);
        EXPECT_EQ(run.code, 2) << line << run.err;
        EXPECT_FALSE(run.err.empty()) << line;
    }
    // No refusal left even a partial none.pdf behind, and the file that was not a PDF is
    // unchanged.
    EXPECT_FALSE(std::filesystem::exists(Pdf("none.pdf")));
    EXPECT_EQ(ReadFile(other / "notes.txt"), "my own notes");
    // The next good receipt still gets number 1, so none of the refusals used up a number.
    EXPECT_EQ(Ok("receipt --consultation 1 --pdf '" + Pdf("first.pdf") + "'")["receipt"], 1);
}

TEST_F(Receipt, ABirthdayLetterForOneClientIsNotedOnItsCard) {
    // The letter's date comes from --today; it is expected on the card, with the language and a
    // PDF mark.
    Ok("letters --ref 1 --today 13/12/2026 --lang Hindi --pdf '" + Pdf("letter.pdf") + "'");
    const nlohmann::json card = Ok("clients show --ref 1");
    ASSERT_EQ(card["documents"].size(), 1u);
    EXPECT_EQ(card["documents"][0], nlohmann::json::parse(
                                        R"({"what":"Birthday letter","date":"13/12/2026",
                                            "lang":"Hindi","pdf":true})"));
}

} // namespace
} // namespace ori9
