/*
 * Tests the client field rules. CheckClientText judges one UTF-8 field and returns a FieldProblem.
 * CheckClient applies the rules to a whole ClientRecord and reports the first fault as a reason
 * naming the CSV column, or a total-size fault once every field passes. ClientInMessage shows a
 * client in a message without control characters, and CapitalName turns the small letters of a
 * name into capitals.
 */
#include "codecs/cp1252.h"
#include "records/client_validation.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

struct TextCase {
    const char* what;
    ClientField field;
    std::string utf8;
    FieldProblem expected;
};

TEST(ClientValidation, AnyPrintableTextIsKeptAndEveryControlCharacterRefused) {
    // Lengths count characters: a name passes at 120 and fails at 121, an address fails at 101,
    // the Devanagari name at 301, the phone at 41 and the notes at 4001. Name, ADD1 and city must
    // not be blank; the other fields may be empty. Only the notes accept CR and LF, and never a
    // tab or an escape.
    const std::vector<TextCase> cases = {
        {"capitals", ClientField::Name, "RAM KUMAR", FieldProblem::None},
        {"a name of spaces is not blank", ClientField::Name, "  ", FieldProblem::None},
        {"punctuation of a firm", ClientField::Name, "100% O'NEIL & SONS (P) LTD.",
         FieldProblem::None},
        {"Devanagari address", ClientField::Address1,
         "14 \xE0\xA4\x97\xE0\xA4\xBE\xE0\xA4\x82\xE0\xA4\xA7\xE0\xA5\x80 \xE0\xA4\xA8\xE0\xA4\x97"
         "\xE0\xA4\xB0",
         FieldProblem::None},
        {"a joiner inside Devanagari", ClientField::DevanagariName,
         "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7", FieldProblem::None},
        {"a character beyond the 16-bit range", ClientField::Address2, "\xF0\x9F\x8F\xA0 12",
         FieldProblem::None},
        {"euro sign", ClientField::Address3, "\xE2\x82\xAC", FieldProblem::None},
        {"empty name", ClientField::Name, "", FieldProblem::Blank},
        {"empty address 1", ClientField::Address1, "", FieldProblem::Blank},
        {"empty address 2", ClientField::Address2, "", FieldProblem::None},
        {"empty city", ClientField::Address3, "", FieldProblem::Blank},
        {"no Devanagari name", ClientField::DevanagariName, "", FieldProblem::None},
        {"NUL", ClientField::Name, std::string("RAM\0X", 5), FieldProblem::ControlCharacter},
        {"escape", ClientField::Name, "\x1B[31mRAM", FieldProblem::ControlCharacter},
        {"line feed", ClientField::Address1, "A\nB", FieldProblem::ControlCharacter},
        {"carriage return", ClientField::Address2, "A\rB", FieldProblem::ControlCharacter},
        {"tab", ClientField::Address3, "A\tB", FieldProblem::ControlCharacter},
        {"DEL", ClientField::Name, "RAM\x7F", FieldProblem::ControlCharacter},
        {"next line U+0085", ClientField::Address1,
         "A\xC2\x85"
         "B",
         FieldProblem::ControlCharacter},
        {"single-byte escape U+009B", ClientField::Name,
         "\xC2\x9B"
         "2J",
         FieldProblem::ControlCharacter},
        {"line separator U+2028", ClientField::Address1,
         "A\xE2\x80\xA8"
         "B",
         FieldProblem::ControlCharacter},
        {"paragraph separator U+2029", ClientField::Address1, "A\xE2\x80\xA9",
         FieldProblem::ControlCharacter},
        {"right-to-left override U+202E", ClientField::Name, "\xE2\x80\xAEMAR",
         FieldProblem::ControlCharacter},
        {"direction isolate U+2066", ClientField::Address3,
         "\xE2\x81\xA6"
         "X",
         FieldProblem::ControlCharacter},
        {"escape in the Devanagari name", ClientField::DevanagariName, "\xE0\xA4\x85\x1B",
         FieldProblem::ControlCharacter},
        {"not UTF-8", ClientField::DevanagariName, "\xE0\xA4", FieldProblem::NotText},
        {"a lone byte", ClientField::Name, "CAF\xC9", FieldProblem::NotText},
        {"name of 120", ClientField::Name, std::string(120, 'R'), FieldProblem::None},
        {"name of 121", ClientField::Name, std::string(121, 'R'), FieldProblem::TooLong},
        {"name of 10 MB", ClientField::Name, std::string(10 << 20, 'R'), FieldProblem::TooLong},
        {"address of 100 Devanagari letters", ClientField::Address1,
         [] {
             // One hundred three-byte letters make 300 bytes, which is accepted because the
             // address limit counts characters.
             std::string text;
             for (int i = 0; i < 100; ++i) {
                 text += "\xE0\xA4\x85";
             }
             return text;
         }(),
         FieldProblem::None},
        {"address of 101", ClientField::Address2, std::string(101, 'A'), FieldProblem::TooLong},
        {"a control character is told before the length", ClientField::Name,
         std::string(200, 'R') + "\n", FieldProblem::ControlCharacter},
        {"Devanagari name of 301", ClientField::DevanagariName,
         [] {
             // 301 such letters, one past the limit for the Devanagari name.
             std::string text;
             for (int i = 0; i < 301; ++i) {
                 text += "\xE0\xA4\x85";
             }
             return text;
         }(),
         FieldProblem::TooLong},
        {"no phone, e-mail or notes", ClientField::Phone, "", FieldProblem::None},
        {"empty e-mail", ClientField::Email, "", FieldProblem::None},
        {"empty notes", ClientField::Notes, "", FieldProblem::None},
        {"a phone as typed", ClientField::Phone, "+91 (98100) 12345 ext. 2", FieldProblem::None},
        {"a tab in the phone", ClientField::Phone, "98100\t12345", FieldProblem::ControlCharacter},
        {"a phone of 41", ClientField::Phone, std::string(41, '9'), FieldProblem::TooLong},
        {"a line break in the e-mail", ClientField::Email, "a@b.in\n",
         FieldProblem::ControlCharacter},
        {"notes over several lines", ClientField::Notes, "\xE0\xA4\x85 first\r\nsecond\nthird",
         FieldProblem::None},
        {"an escape in the notes", ClientField::Notes, "A\x1B[2J", FieldProblem::ControlCharacter},
        {"a tab in the notes", ClientField::Notes, "A\tB", FieldProblem::ControlCharacter},
        {"notes of 4001", ClientField::Notes, std::string(4001, 'N'), FieldProblem::TooLong},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CheckClientText(c.field, c.utf8), c.expected) << c.what;
    }
}

// A record that passes CheckClient; each case below changes a fresh copy of it. Its seven values
// leave the Devanagari name empty.
ClientRecord GoodClient() {
    return {5, "RAM KUMAR", {5, 8, 1975}, {13, 12, 2026}, "12 MALL ROAD", "", "DELHI"};
}

TEST(ClientValidation, AClientIsCheckedFieldByFieldAndNamesTheFieldAtFault) {
    EXPECT_TRUE(CheckClient(GoodClient()).ok());
    // Captureless lambdas convert to plain function pointers, so each pair holds a change and the
    // single reason expected for it.
    const std::vector<std::pair<void (*)(ClientRecord&), std::string>> cases = {
        {[](ClientRecord& c) { c.name = std::string("R\0M", 3); },
         "M_NAME holds a control character (a line break, tab, escape or the like)"},
        {[](ClientRecord& c) { c.name.clear(); }, "M_NAME is blank"},
        {[](ClientRecord& c) { c.add1 = std::string(101, 'A'); },
         "ADD1 is longer than 100 characters"},
        {[](ClientRecord& c) { c.add2 = "X\x1B"; },
         "ADD2 holds a control character (a line break, tab, escape or the like)"},
        {[](ClientRecord& c) { c.add3.clear(); }, "ADD3 is blank"},
        // Addresses are UTF-8: a C1 control (U+008D) is refused, bytes that are no UTF-8 too.
        {[](ClientRecord& c) { c.add3 = "PUNE\xC2\x8D"; },
         "ADD3 holds a control character (a line break, tab, escape or the like)"},
        {[](ClientRecord& c) { c.add3 = "PUNE\x8D"; }, "ADD3 is not UTF-8 text"},
        // The name is the program's Windows-1252: its five undefined bytes are controls.
        {[](ClientRecord& c) { c.name = "RAM\x8D"; },
         "M_NAME holds a control character (a line break, tab, escape or the like)"},
        {[](ClientRecord& c) { c.nameDevanagari = "\xE0\xA4"; },
         "M_NAME_DEVANAGARI is not UTF-8 text"},
        {[](ClientRecord& c) {
             // Both fields are at fault, but the expected reason names M_NAME, so the name is
             // checked before ADD1.
             c.name = "\n";
             c.add1 = std::string(500, 'A');
         },
         "M_NAME holds a control character (a line break, tab, escape or the like)"},
        // Each field within its own limit, all together more than a server row keeps.
        {[](ClientRecord& c) {
             // The euro sign, three bytes of UTF-8 each: in the name as the program's own
             // Windows-1252, in the addresses as UTF-8.
             const std::string euro = Utf8ToCp1252("\xE2\x82\xAC").value();
             // Worked total: 120 euro signs in the name are 360 bytes as UTF-8, each address is
             // 300 and the Devanagari name is 900. That makes 2160 bytes, past the 2000-byte cap,
             // though every field is within its own limit.
             c.name.clear();
             for (int i = 0; i < 120; ++i) {
                 c.name += euro;
             }
             for (std::string* text : {&c.add1, &c.add2, &c.add3}) {
                 text->clear();
                 for (int i = 0; i < 100; ++i) {
                     *text += "\xE2\x82\xAC";
                 }
             }
             c.nameDevanagari.clear();
             for (int i = 0; i < 300; ++i) {
                 c.nameDevanagari += "\xE0\xA4\x85";
             }
         },
         "the name and address are too long together (more than 2000 bytes of text)"},
    };
    for (const auto& [change, reason] : cases) {
        ClientRecord client = GoodClient();
        change(client);
        const Result<> checked = CheckClient(client);
        EXPECT_FALSE(checked.ok()) << reason;
        EXPECT_EQ(checked.reason(), reason);
    }
}

TEST(ClientValidation, AClientNamedInAMessageCarriesNoControlCharacter) {
    ClientRecord client = GoodClient();
    // The reference number, a space, then the name.
    EXPECT_EQ(ClientInMessage(client), "5 RAM KUMAR");
    client.name = "\x1B]0;X\x07RAM\n";
    // The escape, the BEL and the line feed each become a question mark, while the printable text
    // around them stays.
    EXPECT_EQ(ClientInMessage(client), "5 ?]0;X?RAM?");
    client.name = "CAF\xC9";
    // The name's single-byte letter comes out as its two-byte UTF-8 form.
    EXPECT_EQ(ClientInMessage(client), "5 CAF\xC3\x89");
    client.name = std::string(10 << 20, 'R');
    // A long name is cut to its first 40 characters, followed by three dots.
    EXPECT_EQ(ClientInMessage(client), "5 " + std::string(40, 'R') + "...");
}

TEST(ClientValidation, SmallLettersOfANameBecomeCapitals) {
    // Capitals are made on UTF-8 text, so both ASCII and two-byte letters change. Characters
    // without a capital, and the Devanagari letters, come back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ram kumar", "RAM KUMAR"},
        {"o'neil-smith 2", "O'NEIL-SMITH 2"},
        {"jos\xC3\xA9 \xC3\xA0\xC3\xBE", "JOS\xC3\x89 \xC3\x80\xC3\x9E"},
        {"\xC3\xB7 \xC3\xBF", "\xC3\xB7 \xC3\xBF"}, // the division sign has no capital
        {"\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE", "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE"},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(CapitalName(typed), kept) << typed;
    }
}

} // namespace
} // namespace ori9
