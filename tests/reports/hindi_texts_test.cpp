// The program's own Hindi texts are written in Devanagari in the source and turned into
// the Hindi font bytes when first used. This table holds the bytes each must give, as the
// program has always shown and printed them: the encoder must reproduce them exactly.
#include "core/date.h"
#include "core/hindi_text.h"
#include "core/relationship.h"
#include "core/sun_sign.h"
#include "daily/daily_prediction.h"
#include "daily/printed_days.h"
#include "matching/match_texts.h"
#include "reports/report_headings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ori9 {
namespace {

// Every case below asks for the Hindi form of its text.
constexpr Language kHindi = Language::Hindi;

// produce defers the call until the loop runs it. The date headings capture day by reference, so
// day must outlive the table.
struct HindiTextCase {
    const char* what;
    std::function<std::string()> produce;
    std::string bytes;
};

// Compares the exact bytes each Hindi text function returns. Some literals are split into adjacent
// strings because a C++ hex escape keeps consuming hex digits: "\xC9Aat" would read A and a as
// part of the escape, and "30\xC004" would swallow the 0 and 4. Splitting the literal ends the
// escape at two digits.
TEST(HindiTexts, EveryFixedHindiTextGivesTheBytesOfTheHindiFont) {
    const Date day{30, 4, 2025};
    // The std::string(34, ' ') and std::string(19, ' ') prefixes spell out the leading padding
    // those lines must carry. VerdictBanner returns several lines and only its first is checked.
    const HindiTextCase cases[] = {
        {"favourable verdict", [] { return VerdictSentence(Verdict::Favourable, kHindi); },
         " janmaaMk ko Anausaar Aapka naMbar SauBa hO."},
        {"un-favourable verdict", [] { return VerdictSentence(Verdict::Unfavourable, kHindi); },
         " janmaaMk ko Anausaar Aapka naMbar ASauBa hO."},
        {"neutral verdict", [] { return VerdictSentence(Verdict::Neutral, kHindi); },
         " janmaaMk ko Anausaar Aapka naMbar sama hO."},
        {"favourable word", [] { return ShortVerdictWord(Verdict::Favourable, kHindi); }, "SauBa"},
        {"un-favourable word", [] { return ShortVerdictWord(Verdict::Unfavourable, kHindi); },
         "ASauBa"},
        {"neutral word", [] { return ShortVerdictWord(Verdict::Neutral, kHindi); }, "sama"},
        {"suggestion 1", [] { return Suggestion(1, kHindi); },
         "AaPako ilae SauBa AMk 1 AaOr 4 hOM."},
        {"suggestion 2", [] { return Suggestion(2, kHindi); },
         "AaPako ilae SauBa AMk 2\x82 7 AaOr 9 hOM."},
        {"suggestion 3", [] { return Suggestion(3, kHindi); },
         "AaPako ilae SauBa AMk 3\x82 5\x82 6 AaOr 9 hOM."},
        {"suggestion 4", [] { return Suggestion(4, kHindi); },
         "AaPako ilae SauBa AMk 1 AaOr 4 hOM."},
        {"suggestion 5", [] { return Suggestion(5, kHindi); },
         "AaPako ilae SauBa AMk 3\x82 5 AaOr 9 hOM."},
        {"suggestion 6", [] { return Suggestion(6, kHindi); },
         "AaPako ilae SauBa AMk 3\x82 6 AaOr 9 hOM."},
        {"suggestion 7", [] { return Suggestion(7, kHindi); },
         "AaPako ilae SauBa AMk 2\x82 6 AaOr 7 hOM."},
        {"suggestion 8", [] { return Suggestion(8, kHindi); },
         "AaPako ilae SauBa AMk 1\x82 4 AaOr 8 hOM."},
        {"suggestion 9", [] { return Suggestion(9, kHindi); },
         "AaPako ilae SauBa AMk 2\x82 3\x82 6 AaOr 9 hOM."},
        {"lucky heading", [] { return LuckyHeading(46, kHindi); },
         "       Aapko naamaaMk 46 ka fla"},
        {"no alphabet", [] { return AlphabetHeading("9", kHindi); },
         "         Aapko naama kI Sau\xC9"
         "Aat iksaI Axar sao nahIM hO."},
        {"alphabet heading", [] { return AlphabetHeading("R", kHindi); },
         "      Aapko naama ko p`qama Axar 'Aar' ka fla"},
        {"general heading", [] { return GeneralHeading(1, kHindi); },
         "       janmaaMk ka flaadoSa"},
        {"detailed heading", [] { return GeneralHeading(3, kHindi); },
         "       janmaaMk ka ivastRt flaadoSa"},
        {"repetition heading", [] { return RepetitionHeading(kHindi); },
         "       AapkI janma itiqa maoM AMkaoM kI punaravaRi<a "},
        {"no repetition", [] { return NoRepetitionLine(kHindi); },
         "       AapkI janma itiqa maoM AMkaoM kI punaravaRi<a nahIM hO "},
        {"zodiac note", [] { return ZodiacPrintedNote(kHindi); },
         "naaoT\xC1 ]prao> flaadoSa vaarsaola jyaaoitYa ko Anausaar AapkI saUya- raiSa ko ilae ide "
         "gae hOM."},
        {"yearly heading", [&] { return YearlyScreenHeading(day, kHindi); },
         "        vaYa- fla 30\xC0"
         "04\xC0"
         "2025 sao"},
        {"monthly heading", [&] { return MonthlyScreenHeading(day, kHindi); },
         "        maaisak flaadoSa 30\xC0"
         "04\xC0"
         "2025 sao"},
        {"daily heading", [&] { return DailyScreenHeading(day, kHindi); },
         "        dOinak flaadoSa idnaaMk\xC1  30\xC0"
         "04\xC0"
         "2025"},
        {"zodiac heading", [] { return ZodiacHeading(SunSignOf(19, 3), kHindi); },
         "AapkI  saUya-  raiSa \x96 maIna  ka  flaadoSa"},
        {"excellent match", [] { return VerdictTitle("EXECL", kHindi); },
         "\xB5\xB5 ]<ama \xB5\xB5"},
        {"recommended banner", [] { return VerdictBanner("RECO1", kHindi)[0]; },
         std::string(34, ' ') + "saMstuit yaaogya  \x96  50 \x89"},
        {"not recommended", [] { return VerdictTitle("RECON", kHindi); },
         "\xB5\xB5 saMstuit yaaogya nahIM \xB5\xB5"},
        {"printed lucky heading", [] { return PrintedLuckyHeading(46, kHindi); },
         "Aapko  naamaaMk  46  ka  fla"},
        {"sell advice", [] { return PrintedShareAdvice(Verdict::Favourable, kHindi); },
         "yaid Aap caahoM\x82 tao inamnailaiKt SaoyaraoM kao baoca sakto hOM."},
        {"buy advice", [] { return PrintedShareAdvice(Verdict::Neutral, kHindi); },
         "Aap caahoM\x82 tao inamnailaiKt SaoyaraoM kao KrId sakto hOM."},
        {"no trade advice", [] { return PrintedShareAdvice(Verdict::Unfavourable, kHindi); },
         "Aaja kao[- BaI Saoyar na KrIdoM na baocaoM."},
        {"screen no trade advice",
         [] { return ShareAdviceForScreen(3, Verdict::Unfavourable, 2, kHindi).line; },
         std::string(19, ' ') + "kao[- BaI Saoyar na KrIdoM na baocaoM."},
    };
    // The case's label is streamed with a failure so a mismatch names the text it came from.
    for (const HindiTextCase& c : cases) {
        EXPECT_EQ(c.produce(), c.bytes) << c.what;
    }
}

// HindiText hands back a reference. A second call returning the same address shows the encoded
// string is stored on first use and returned afterwards, not rebuilt.
TEST(HindiTexts, AreEncodedOnceAndKept) {
    const char* const text = "शुभ";
    const std::string& first = HindiText(text);
    // These are the same bytes ShortVerdictWord gives for a favourable verdict in Hindi.
    EXPECT_EQ(first, "SauBa");
    EXPECT_EQ(&HindiText(text), &first);
}

} // namespace
} // namespace ori9
