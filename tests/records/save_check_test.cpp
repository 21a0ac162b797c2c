#include "records/save_check.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

SaveForm GoodForm() {
    return {"1", "RAM KUMAR", "05/08/1975", "12 MALL ROAD", "", "DELHI"};
}

struct SaveCase {
    const char* what;
    void (*change)(SaveForm&);
    SaveProblem expected;
    const char* message;
};

TEST(SaveCheck, RefusesInTheOrderOfTheChecksWithTheirMessages) {
    const std::vector<SaveCase> cases = {
        {"all filled, address 2 empty", [](SaveForm&) {}, SaveProblem::None, ""},
        {"name empty", [](SaveForm& f) { f.name.clear(); }, SaveProblem::BlankName,
         "Name should not be blank. Enter in Capital words"},
        {"name of spaces is not empty", [](SaveForm& f) { f.name = "  "; }, SaveProblem::None, ""},
        {"address 1 empty", [](SaveForm& f) { f.add1.clear(); }, SaveProblem::BlankAddress1,
         "Address_1 should not be blank"},
        {"city empty", [](SaveForm& f) { f.add3.clear(); }, SaveProblem::BlankCity,
         "City should not be blank"},
        {"name and city empty: name first",
         [](SaveForm& f) {
             f.name.clear();
             f.add3.clear();
         },
         SaveProblem::BlankName, "Name should not be blank. Enter in Capital words"},
        {"date not a date", [](SaveForm& f) { f.dobText = "31/02/1975"; },
         SaveProblem::BadBirthDate, "Please enter PROPER date of birth - dd/mm/yyyy"},
        {"date empty", [](SaveForm& f) { f.dobText.clear(); }, SaveProblem::BadBirthDate,
         "Please enter PROPER date of birth - dd/mm/yyyy"},
        {"city empty before a bad date",
         [](SaveForm& f) {
             f.add3.clear();
             f.dobText = "x";
         },
         SaveProblem::BlankCity, "City should not be blank"},
        {"number with a letter", [](SaveForm& f) { f.refText = "12A"; },
         SaveProblem::BadRegistrationNumber, "Registration No should be a whole number"},
        {"number negative", [](SaveForm& f) { f.refText = "-3"; },
         SaveProblem::BadRegistrationNumber, "Registration No should be a whole number"},
        {"number empty", [](SaveForm& f) { f.refText.clear(); }, SaveProblem::BadRegistrationNumber,
         "Registration No should be a whole number"},
        {"number too long", [](SaveForm& f) { f.refText = "1234567890"; },
         SaveProblem::BadRegistrationNumber, "Registration No should be a whole number"},
        {"number typed by the operator", [](SaveForm& f) { f.refText = "0042"; }, SaveProblem::None,
         ""},
        {"name of 120 characters", [](SaveForm& f) { f.name = std::string(120, 'R'); },
         SaveProblem::None, ""},
        {"name of 121 characters", [](SaveForm& f) { f.name = std::string(121, 'R'); },
         SaveProblem::NameNotKept,
         "Name may hold at most 120 characters, and no line break, tab, escape or other control "
         "character"},
        {"name with an escape", [](SaveForm& f) { f.name = "RAM\x1B[2J"; },
         SaveProblem::NameNotKept,
         "Name may hold at most 120 characters, and no line break, tab, escape or other control "
         "character"},
        {"address 1 with a line break", [](SaveForm& f) { f.add1 = "12\nMALL"; },
         SaveProblem::Address1NotKept,
         "Address_1 may hold at most 100 characters, and no line break, tab, escape or other "
         "control character"},
        {"address 2 with a tab", [](SaveForm& f) { f.add2 = "A\tB"; }, SaveProblem::Address2NotKept,
         "Address_2 may hold at most 100 characters, and no line break, tab, escape or other "
         "control character"},
        {"city of 101 characters", [](SaveForm& f) { f.add3 = std::string(101, 'C'); },
         SaveProblem::CityNotKept,
         "City may hold at most 100 characters, and no line break, tab, escape or other control "
         "character"},
        {"a NUL in the name", [](SaveForm& f) { f.name = std::string("R\0M", 3); },
         SaveProblem::NameNotKept,
         "Name may hold at most 120 characters, and no line break, tab, escape or other control "
         "character"},
        {"a blank city is told before a bad name",
         [](SaveForm& f) {
             f.name = "\n";
             f.add3.clear();
         },
         SaveProblem::BlankCity, "City should not be blank"},
    };
    for (const SaveCase& c : cases) {
        SaveForm form = GoodForm();
        c.change(form);
        const SaveProblem problem = CheckSave(form);
        EXPECT_EQ(problem, c.expected) << c.what;
        EXPECT_STREQ(SaveProblemMessage(problem), c.message) << c.what;
    }
}

TEST(SaveCheck, ThePassingFormBecomesTheRecordSavedToday) {
    SaveForm form = GoodForm();
    form.refText = "0042";
    const ClientRecord record = RecordFromForm(form, Date{13, 12, 2026});
    EXPECT_EQ(
        record,
        (ClientRecord{42, "RAM KUMAR", {5, 8, 1975}, {13, 12, 2026}, "12 MALL ROAD", "", "DELHI"}));
}

TEST(ReferenceNumber, IsOneForAnEmptyRegisterElseTheLastStoredPlusOne) {
    EXPECT_EQ(NextReferenceNumber(std::nullopt), 1);
    EXPECT_EQ(NextReferenceNumber(5), 6);
    EXPECT_EQ(NextReferenceNumber(4), 5);
    EXPECT_EQ(NextReferenceNumber(0), 1);
}

TEST(IsoDate, StoresDatesSoThatTheySortAndReadsThemBack) {
    EXPECT_EQ(IsoDate({5, 8, 1975}), "1975-08-05");
    EXPECT_EQ(ReadIsoDate("1975-08-05"), (Date{5, 8, 1975}));
    EXPECT_LT(IsoDate({31, 12, 1968}), IsoDate({1, 1, 1969}));
    for (const char* bad : {"1975-02-30", "1975-8-05", "05/08/1975", "", "1975-13-01"}) {
        EXPECT_FALSE(ReadIsoDate(bad)) << bad;
    }
}

} // namespace
} // namespace ori9

namespace ori9 {
namespace {

TEST(ReferenceNumbers, TheLowestFreeNumberFillsTheFirstGap) {
    const std::vector<std::pair<std::vector<long long>, long long>> cases = {
        {{}, 1},     {{999999999}, 1},  {{1, 2, 3}, 4}, {{3, 1, 1, 2, 999999999}, 4},
        {{2, 3}, 1}, {{1, 2, 4, 5}, 3}, {{0, 1}, 2},
    };
    for (const auto& [used, lowest] : cases) {
        EXPECT_EQ(LowestFreeReferenceNumber(used), lowest);
    }
}

} // namespace
} // namespace ori9
