// Rupee amounts as typed and written, the rules of a consultation's amounts, and how a
// family link reads from the other side.
#include "records/family_link.h"
#include "records/money.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ori9 {
namespace {

TEST(Money, RupeesAreReadAsTypedAndAnythingElseIsRefused) {
    const std::vector<std::pair<std::string, std::optional<Paise>>> cases = {
        {"1500", 150000},
        {"1500.5", 150050},
        {"1500.50", 150050},
        {"1500.05", 150005},
        {"0", 0},
        {"0.01", 1},
        {"1,500", 150000},
        {"1,50,000.75", 15000075}, // Indian grouping
        {"Rs 1500", 150000},
        {"Rs.1500.5", 150050},
        {"\u20B9 1,500", 150000},
        {"  250  ", 25000},
        {"-1", std::nullopt},
        {"-0.50", std::nullopt},
        {"1500.505", std::nullopt},
        {"1500.", std::nullopt},
        {".5", std::nullopt},
        {"", std::nullopt},
        {"Rs", std::nullopt},
        {"15OO", std::nullopt},
        {"1,,500", std::nullopt},
        {",1500", std::nullopt},
        {"1500,", std::nullopt},
        {"1e3", std::nullopt},
        {"1 500", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(ReadRupees(typed), expected) << typed;
    }
}

TEST(Money, AmountsAreWrittenWithTwoDecimals) {
    EXPECT_EQ(RupeesText(150000), "1500.00");
    EXPECT_EQ(RupeesText(150050), "1500.50");
    EXPECT_EQ(RupeesText(5), "0.05");
    EXPECT_EQ(RupeesText(0), "0.00");
    EXPECT_EQ(RupeesText(-150), "-1.50");
    EXPECT_EQ(ReadRupees(RupeesText(123456789)), 123456789);
}

TEST(Money, AConsultationPaysNeverBelowZeroNorBeyondItsFee) {
    const auto consultation = [](Paise fee, Paise paid) {
        Consultation c;
        c.fee = fee;
        c.paid = paid;
        return c;
    };
    EXPECT_FALSE(ConsultationFault(consultation(150000, 50000)));
    EXPECT_FALSE(ConsultationFault(consultation(0, 0)));
    EXPECT_FALSE(ConsultationFault(consultation(100, 100)));
    EXPECT_TRUE(ConsultationFault(consultation(-1, 0)));
    EXPECT_TRUE(ConsultationFault(consultation(100, -1)));
    EXPECT_EQ(ConsultationFault(consultation(100, 101)),
              "The amount paid (1.01) is more than the fee (1.00).");
    EXPECT_EQ(consultation(150000, 50000).Owed(), 100000);

    const Consultation owing = consultation(150000, 50000);
    EXPECT_FALSE(PaymentFault(owing, 100000));
    EXPECT_FALSE(PaymentFault(owing, 1));
    EXPECT_TRUE(PaymentFault(owing, 100001));
    EXPECT_TRUE(PaymentFault(owing, 0));
    EXPECT_TRUE(PaymentFault(owing, -5));
}

TEST(FamilyLinks, ALinkReadsFromTheOtherSideAndItsWordsComeBack) {
    EXPECT_EQ(Inverse(Relation::Child), Relation::Parent);
    EXPECT_EQ(Inverse(Relation::Parent), Relation::Child);
    EXPECT_EQ(Inverse(Relation::Spouse), Relation::Spouse);
    EXPECT_EQ(Inverse(Relation::Sibling), Relation::Sibling);
    for (const Relation relation :
         {Relation::Spouse, Relation::Child, Relation::Parent, Relation::Sibling}) {
        EXPECT_EQ(ReadRelation(RelationWord(relation)), relation);
    }
    EXPECT_EQ(RelationWord(Relation::Child), "child");
    EXPECT_FALSE(ReadRelation("Child"));
    EXPECT_FALSE(ReadRelation("cousin"));
    EXPECT_FALSE(ReadRelation(""));
}

} // namespace
} // namespace ori9
