#include "records/consultation_form.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

using P = ConsultationProblem;

TEST(ConsultationFormTest, ChecksEachBoxInTurn) {
    struct Case {
        ConsultationForm form;
        bool editing;
        P expected;
    };
    const Case cases[] = {
        {{"10/12/2026", "1500", "500", "", "", ""}, false, P::None},
        {{" 10/12/2026 ", "", "", "", "", ""}, false, P::None}, // no fee: nothing charged
        {{"10/12/2026", "1500.50", "1500.50", "10/12/2026", "", ""}, false, P::None},
        {{"", "1500", "", "", "", ""}, false, P::BadDate},
        {{"31/11/2026", "1500", "", "", "", ""}, false, P::BadDate},
        {{"10/12/2026", "-1", "", "", "", ""}, false, P::BadFee},
        {{"10/12/2026", "15OO", "", "", "", ""}, false, P::BadFee},
        {{"10/12/2026", "100", "-5", "", "", ""}, false, P::BadPaid},
        {{"10/12/2026", "100", "100.01", "", "", ""}, false, P::PaidOverFee},
        {{"10/12/2026", "100", "100.01", "", "", ""}, true, P::None}, // paid is not typed over
        {{"10/12/2026", "100", "", "09/12/2026", "", ""}, false, P::BadFollowUp},
        {{"10/12/2026", "100", "", "soon", "", ""}, false, P::BadFollowUp},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckConsultationForm(c.form, c.editing), c.expected)
            << c.form.date << " | " << c.form.fee << " | " << c.form.paid << " | "
            << c.form.followUp;
    }
}

TEST(ConsultationFormTest, ACheckedFormGivesAmountsInPaiseAndTheAdoptedSpellingsDay) {
    const Consultation visit = ConsultationFromForm(
        {"10/12/2026", "1500.5", "200", "10/01/2027", "नाम बदलने की सलाह", " RAAM "}, 42);
    EXPECT_EQ(visit.clientId, 42);
    EXPECT_EQ(visit.date, (Date{10, 12, 2026}));
    EXPECT_EQ(visit.fee, 150050);
    EXPECT_EQ(visit.paid, 20000);
    EXPECT_EQ(visit.Owed(), 130050);
    EXPECT_EQ(visit.followUp, (Date{10, 1, 2027}));
    EXPECT_EQ(visit.note, "नाम बदलने की सलाह");
    EXPECT_EQ(visit.adoptedName, "RAAM");
    EXPECT_EQ(visit.adoptedOn, (Date{10, 12, 2026}));
    const Consultation plain = ConsultationFromForm({"10/12/2026", "", "", "", "", ""}, 1);
    EXPECT_EQ(plain.fee, 0);
    EXPECT_FALSE(plain.followUp.has_value());
    EXPECT_FALSE(plain.adoptedOn.has_value());
}

TEST(ConsultationFormTest, APaymentIsMoreThanNothingAndNoMoreThanOwed) {
    EXPECT_EQ(CheckPayment("250", 25000), P::None);
    EXPECT_EQ(CheckPayment("0.01", 25000), P::None);
    EXPECT_EQ(CheckPayment("250.01", 25000), P::PaymentOverOwed);
    EXPECT_EQ(CheckPayment("0", 25000), P::BadPayment);
    EXPECT_EQ(CheckPayment("", 25000), P::BadPayment);
    EXPECT_EQ(CheckPayment("-10", 25000), P::BadPayment);
    EXPECT_EQ(CheckPayment("ten", 25000), P::BadPayment);
}

TEST(ConsultationFormTest, EveryProblemIsToldInBothLanguages) {
    for (int i = 1; i <= static_cast<int>(P::PaymentOverOwed); ++i) {
        const auto problem = static_cast<P>(i);
        EXPECT_FALSE(ConsultationProblemText(problem, Language::English).empty());
        EXPECT_NE(ConsultationProblemText(problem, Language::Hindi),
                  ConsultationProblemText(problem, Language::English));
    }
    EXPECT_TRUE(ConsultationProblemText(P::None, Language::English).empty());
}

} // namespace
} // namespace ori9
