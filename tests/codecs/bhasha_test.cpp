#include "codecs/bhasha.h"

#include "codecs/cp1252.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {
namespace {

// One row of bhasha_vectors.tsv: the font bytes and their agreed Unicode reading.
struct Vector {
    std::string bytes;
    std::string unicode;
    std::string location;
};

std::string ParseHex(const std::string& hex) {
    std::istringstream in(hex);
    std::string bytes;
    std::string pair;
    while (in >> pair) {
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

const std::vector<Vector>& Vectors() {
    static const std::vector<Vector> vectors = [] {
        std::vector<Vector> rows;
        std::ifstream in(std::string(ORI9_TEST_DATA) + "/bhasha_vectors.tsv");
        std::string line;
        std::getline(in, line); // header
        while (std::getline(in, line)) {
            if (line.empty()) {
                continue;
            }
            const std::vector<std::string> fields = SplitTabs(line);
            if (fields.size() >= 4) {
                rows.push_back({ParseHex(fields[0]), fields[2], fields[3]});
            }
        }
        return rows;
    }();
    return vectors;
}

// Shows bytes the way the data files read in a Windows-1252 editor.
std::string Shown(const std::string& bytes) {
    return "[" + Cp1252ToUtf8(bytes) + "]";
}

TEST(BhashaVectors, FixtureIsRead) {
    ASSERT_GE(Vectors().size(), 100u) << "tests/fixtures/bhasha_vectors.tsv missing or unreadable";
}

TEST(BhashaVectors, EveryVectorDecodesToItsReadingWithoutWarnings) {
    for (const Vector& v : Vectors()) {
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(v.bytes);
        EXPECT_EQ(decoded.unicode, v.unicode) << v.location << " " << Shown(v.bytes);
        EXPECT_TRUE(decoded.warnings.empty()) << v.location << ": " << decoded.warnings.front();
        EXPECT_EQ(DecodeBhasha(v.bytes), decoded.unicode);
    }
}

TEST(BhashaVectors, EveryReadingEncodesAndDecodesBack) {
    for (const Vector& v : Vectors()) {
        const BhashaEncoded encoded = EncodeBhasha(v.unicode);
        ASSERT_TRUE(encoded.ok()) << v.location << ": " << encoded.error;
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(encoded.bytes);
        EXPECT_EQ(decoded.unicode, v.unicode) << v.location << " " << Shown(encoded.bytes);
        EXPECT_TRUE(decoded.warnings.empty()) << v.location;
    }
}

// The encoder writes one spelling where the stored texts use two: प is always `p` (never `Pa`),
// ई is `[-` (never 0x9A), the nukta follows the consonant (`ja,o`, never `jao,`) and the colon
// is 0xC1 (never ASCII ':'). Every other vector must come back byte for byte.
TEST(BhashaVectors, EncodingGivesTheStoredBytesUnlessTheyUseAnAlternativeSpelling) {
    for (const Vector& v : Vectors()) {
        const bool alternative = v.bytes.find_first_of("P\x9A:") != std::string::npos ||
                                 v.bytes.find("o,") != std::string::npos;
        const std::string encoded = EncodeBhasha(v.unicode).bytes;
        if (alternative) {
            EXPECT_NE(encoded, v.bytes) << v.location;
        } else {
            EXPECT_EQ(Shown(encoded), Shown(v.bytes)) << v.location;
        }
    }
}

// Lines are assembled from pieces (heading + number, date with separators ...). Decoding the
// pieces separately must give the same text as decoding the whole line.
TEST(BhashaVectors, DecodingPiecesSplitAtSpacesMatchesDecodingTheWhole) {
    for (const Vector& v : Vectors()) {
        std::string joined;
        std::size_t start = 0;
        while (start <= v.bytes.size()) {
            const std::size_t space = v.bytes.find(' ', start);
            const std::size_t end = space == std::string::npos ? v.bytes.size() : space;
            joined += DecodeBhasha(v.bytes.substr(start, end - start));
            if (space == std::string::npos) {
                break;
            }
            joined += DecodeBhasha(" ");
            start = space + 1;
        }
        EXPECT_EQ(joined, v.unicode) << v.location;
    }
}

TEST(Bhasha, HindiWordsRoundTrip) {
    const char* const words[] = {
        // conjuncts, including the ligature glyphs क्ष ज्ञ त्त त्र क्त
        "क्षमा", "ज्ञान", "उत्तर", "पत्र", "शक्ति", "श्री", "शुद्ध", "विद्या", "द्रव्य", "ट्रक", "ब्रह्मा",
        "गङ्गा", "राष्ट्र", "चिह्न", "पञ्च", "कण्ठ", "स्त्री", "क्रिया", "प्रेम", "मत्स्य", "वक्त्र", "लक्ष्मी",
        "संख्या", "ग्रह", "श्लोक", "ध्यान", "घ्राण", "झ्याल",
        // nukta letters
        "पड़ोस", "पढ़ना", "ज़मीन", "फ़ोन", "क़लम", "ख़्वाब", "ग़ज़ल", "अंग्रेज़ी", "ड़्र",
        // reph, also with vowel signs and marks
        "कर्मों", "धर्म", "आर्य", "सूर्य", "पार्थिव", "वर्णित", "कार्यों", "दुर्ग्रह",
        // र with ु and ू, and under round letters
        "रुपया", "रूप", "शुरू", "ड्रम", "ह्रास", "द्रुत",
        // independent vowels, marks and dead consonants
        "ऋषि", "ऐसा", "ऊपर", "ऑफ़िस", "डॉक्टर", "औरत", "ओं", "आँख", "इंच", "ईश", "उँगली", "अः", "चाँद",
        "हँसी", "दुःख", "अतः", "जगत्", "पश्चात्", "सम्राट्", "वाक्", "छठा", "ळ",
        // punctuation and digits
        "नोट: उपरोक्त फलादेश आपकी सूर्य राशि के अनुसार दिए गए हैं।", "15/08/2024 (10% *) = 'क' ? ! ; \" -"};
    for (const char* word : words) {
        const BhashaEncoded encoded = EncodeBhasha(word);
        ASSERT_TRUE(encoded.ok()) << word << ": " << encoded.error;
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(encoded.bytes);
        EXPECT_EQ(decoded.unicode, word) << Shown(encoded.bytes);
        EXPECT_TRUE(decoded.warnings.empty()) << word;
    }
}

TEST(Bhasha, EncodesToTheFontsSpelling) {
    struct Case {
        const char* unicode;
        std::string bytes;
    };
    const Case cases[] = {
        {"नोट: उपरोक्त फलादेश आपकी सूर्य राशि के अनुसार दिए गए हैं।",
         "naaoT\xC1 ]prao> flaadoSa AapkI saUya- raiSa ko Anausaar ide gae hOM."},
        {"कर्मों", "kmaao-M"},      // reph after the vowel sign, before the mark
        {"प्रिय", "ip`ya"},        // ि in front of the whole cluster, rakar included
        {"हार्दिक", "haid-k"},     // ि in front of द, reph after it
        {"ट्रक", "T/k"},           // rakar under a round letter
        {"श्र", "Sa`"},            // rakar on a stem
        {"जगत्", "jaga%"},         // dead त as its half glyph
        {"शुद्ध", "Saud\\Qa"},      // no half glyph: the halant joins
        {"बढ़ें", "baZ,oM"},         // nukta right after the consonant
        {"ज़े", "ja,o"},            //   ... after the stem of a half-form letter
        {"शुरुवात", "Sau\xC9vaat"}, // the रु ligature
        {"क्ष", "xa"},
        {"ज्ञ", "&a"},
        {"पंक्तियाँ", "pMi>yaa\xD0"},
        {"ई ऑ ऋ", "[- Aa\xD1 \xCB"},
        {"१२३", "123"},
        {"- – , .", "\x96 \x96 \x82 ."},
    };
    for (const Case& c : cases) {
        const BhashaEncoded encoded = EncodeBhasha(c.unicode);
        ASSERT_TRUE(encoded.ok()) << c.unicode << ": " << encoded.error;
        EXPECT_EQ(Shown(encoded.bytes), Shown(c.bytes)) << c.unicode;
    }
}

// Spellings the encoder never writes but the stored texts (or hand-typed data) may use.
TEST(Bhasha, DecodesOtherSpellings) {
    struct Case {
        std::string bytes;
        const char* unicode;
    };
    const Case cases[] = {
        {"AaPako", "आपके"},   // P + stem = प
        {"'\x9A'", "'ई'"},   // the single ई glyph
        {"'jao,D'", "'ज़ेड'"}, // nukta typed after the e-sign
        {"eo", "ऐ"},         // ए + े
        {"Aa\xD0", "आँ"},
        {"saO", "सै"},                     // sign straight after a half form completes it
        {"sao saao kao ko", "से सो को के"}, // the first a after a half form only completes it
        {"ka", "का"},
        {"iScak", "श्चिक"}, // ि moves behind all the half forms
        {"p`it", "प्रति"},  // ... but not into the next syllable
        {"isaMh", "सिंह"},
        {"kM\xD0H", "कंँः"}, // marks keep their order
        {"AM", "अं"},
        {"n,a r, L,", "\u0929 \u0931 \u0934"}, // NFC joins these three nukta letters
        {"ivaYaya :", "विषय :"},
        {"janm", "जन्म्"}, // a line cut after a half form ends in a virama
        {"\xC0\xC1\xC4\xB3\xB4\xB5\x89", "/:=()*%"},
    };
    for (const Case& c : cases) {
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(c.bytes);
        EXPECT_EQ(decoded.unicode, c.unicode) << Shown(c.bytes);
        EXPECT_TRUE(decoded.warnings.empty()) << Shown(c.bytes);
    }
}

TEST(Bhasha, NuktaLettersEncodeTheSameInEveryForm) {
    // Precomposed and decomposed spellings give the same bytes; decoding gives the NFC form.
    struct Case {
        const char* precomposed;
        const char* decomposed;
        const char* nfc;
    };
    const Case cases[] = {
        {"\u0958", "क\u093C", "क\u093C"}, {"\u0959", "ख\u093C", "ख\u093C"},
        {"\u095A", "ग\u093C", "ग\u093C"}, {"\u095B", "ज\u093C", "ज\u093C"},
        {"\u095C", "ड\u093C", "ड\u093C"}, {"\u095D", "ढ\u093C", "ढ\u093C"},
        {"\u095E", "फ\u093C", "फ\u093C"}, {"\u095F", "य\u093C", "य\u093C"},
        {"\u0929", "न\u093C", "\u0929"},  {"\u0931", "र\u093C", "\u0931"},
        {"\u0934", "ळ\u093C", "\u0934"},
    };
    for (const Case& c : cases) {
        const BhashaEncoded precomposed = EncodeBhasha(c.precomposed);
        const BhashaEncoded decomposed = EncodeBhasha(c.decomposed);
        ASSERT_TRUE(precomposed.ok()) << c.nfc << ": " << precomposed.error;
        EXPECT_EQ(precomposed.bytes, decomposed.bytes) << c.nfc;
        EXPECT_EQ(DecodeBhasha(precomposed.bytes), c.nfc) << Shown(precomposed.bytes);
    }
    // Virama typed before the nukta is put in canonical order first.
    EXPECT_EQ(EncodeBhasha("ज\u094D\u093Cय").bytes, EncodeBhasha("ज\u093C\u094Dय").bytes);
}

TEST(Bhasha, JoinersAreDroppedWhenEncoding) {
    EXPECT_EQ(EncodeBhasha("क्\u200Dष").bytes, "xa");
    EXPECT_EQ(EncodeBhasha("द्\u200Cध").bytes, "d\\Qa");
}

TEST(Bhasha, RefusesWhatTheFontCannotShow) {
    struct Case {
        const char* text;
        const char* named; // must appear in the error
    };
    const Case cases[] =
        {
            {"Hello", "'H' (U+0048)"}, {"शुभ A", "'A' (U+0041)"}, {"ॐ", "U+0950"},
            {"राम॥", "U+0965"},        {"\u200Bक", "U+200B"},    {"क\n", "U+000A"},
            {"ा", "U+093E"},   // a vowel sign with no letter
            {"क्ं", "U+0902"},   // nothing can sit on a dead consonant
            {"काा", "U+093E"}, // only one vowel sign per letter
        };
    for (const Case& c : cases) {
        const BhashaEncoded encoded = EncodeBhasha(c.text);
        EXPECT_FALSE(encoded.ok()) << c.text;
        EXPECT_TRUE(encoded.bytes.empty()) << c.text;
        EXPECT_NE(encoded.error.find(c.named), std::string::npos)
            << c.text << ": " << encoded.error;
    }
    const BhashaEncoded malformed = EncodeBhasha("क\xE0\xA4");
    EXPECT_FALSE(malformed.ok());
    EXPECT_NE(malformed.error.find("malformed UTF-8"), std::string::npos) << malformed.error;
}

TEST(Bhasha, UnassignedBytesStayVisibleWithAWarning) {
    struct Case {
        std::string bytes;
        const char* unicode;
        const char* reported;
    };
    const Case cases[] = {
        {"ka#ka", "का#का", "0x23"},
        {"ka\xFF", "काÿ", "0xFF"},
        {"V", "V", "0x56"},
        {std::string("k\0k", 3), "क\uFFFDक", "0x00"}, // invisible bytes become U+FFFD
        {"k\x81", "क\uFFFD", "0x81"},
    };
    for (const Case& c : cases) {
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(c.bytes);
        EXPECT_EQ(decoded.unicode, c.unicode) << Shown(c.bytes);
        ASSERT_EQ(decoded.warnings.size(), 1u) << Shown(c.bytes);
        EXPECT_NE(decoded.warnings[0].find(c.reported), std::string::npos) << decoded.warnings[0];
    }
}

TEST(Bhasha, BrokenSyllablesAreKeptAndReported) {
    struct Case {
        std::string bytes;
        const char* unicode;
    };
    const Case cases[] = {
        {"ki", "क◌ि"}, // a line cut after ि: it must not join the क before it
        {"i", "◌ि"},   {"i.", "◌ि।"}, {"iA", "◌िअ"}, {"-ka", "-का"}, // reph with no letter
        {" a", " ा"},                                             // signs and marks with no letter
        {"'o'", "'े'"}, {".M", "।ं"},   {"A,", "अ़"},   {"\\,", "़्"}, // in canonical order
        {"`", "्र"},
    };
    for (const Case& c : cases) {
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(c.bytes);
        EXPECT_EQ(decoded.unicode, c.unicode) << Shown(c.bytes);
        EXPECT_FALSE(decoded.warnings.empty()) << Shown(c.bytes);
    }
}

// Nuktas go before the viramas they follow, and the first nukta on न र ळ joins it, wherever
// the bytes put them: inside a syllable, or stray after one.
TEST(Bhasha, MarksComeOutInCanonicalOrderWhereverTheyWereTyped) {
    struct Case {
        std::string bytes;
        const char* unicode;
    };
    const Case cases[] = {
        {"\\,\\,", "़़््"}, {"A\\,,", "अ़़्"}, {"A`,", "अ्ऱ"}, {"A\\`,", "अ््ऱ"}, {"n\\,", "ऩ्"},
        {"~,", "त्ऱ"},   {"\xC9,", "ऱु"}, {"nM,", "ऩं"},  {"r,,", "ऱ़"},    {"ri,", "र◌ि़"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeBhasha(c.bytes), c.unicode) << Shown(c.bytes);
        EXPECT_EQ(DecodeBhashaWithWarnings(c.bytes).unicode, c.unicode) << Shown(c.bytes);
    }

    // A long run: all its nuktas, then all its viramas.
    std::string run;
    std::string ordered;
    for (int i = 0; i < 5000; ++i) {
        run += "\\,";
    }
    for (int i = 0; i < 5000; ++i) {
        ordered += "़";
    }
    for (int i = 0; i < 5000; ++i) {
        ordered += "्";
    }
    EXPECT_TRUE(DecodeBhasha(run) == ordered);
}

std::string Repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Syllables far longer than real ones: every sign and mark is kept (and folded) however many
// there are, and the output grows as far as the worst byte needs (a half ligature in a
// conjunct writes four characters).
TEST(Bhasha, LongSyllablesAndLongConjunctsComeOutWhole) {
    struct Case {
        std::string bytes;
        std::string unicode;
    };
    const Case cases[] = {
        {"k" + Repeated("I", 10) + Repeated("M", 10), "क" + Repeated("ी", 10) + Repeated("ं", 10)},
        {"ik" + Repeated("I", 10) + "-", "र्कि" + Repeated("ी", 10)},
        {"k" + Repeated("a", 8) + "o", "क" + Repeated("ा", 7) + "ो"},
        {"k" + Repeated("a", 9) + "o", "क" + Repeated("ा", 8) + "ो"},
        {"e" + Repeated("o", 10), "ऐ" + Repeated("े", 9)},
        {Repeated("x", 50000), "क्ष" + Repeated("्क्ष", 49999) + "्"},
        {Repeated("g", 20000) + "a-", "र्ग" + Repeated("्ग", 19999)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(DecodeBhasha(c.bytes) == c.unicode) << Shown(c.bytes.substr(0, 40));
        const BhashaDecoded decoded = DecodeBhashaWithWarnings(c.bytes);
        EXPECT_TRUE(decoded.unicode == c.unicode) << Shown(c.bytes.substr(0, 40));
        EXPECT_TRUE(decoded.warnings.empty()) << Shown(c.bytes.substr(0, 40));
    }
}

// Properties any decoder output has: valid UTF-8, NFC for the nukta (no U+0958..U+095F, nukta
// never after a virama).
void ExpectWellFormed(const std::string& unicode) {
    std::u32string text;
    for (std::size_t pos = 0; pos < unicode.size();) {
        const auto cp = NextUtf8CodePoint(unicode, pos);
        ASSERT_TRUE(cp.has_value()) << "invalid UTF-8 at " << pos;
        text += *cp;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_FALSE(text[i] >= 0x0958 && text[i] <= 0x095F) << "at " << i;
        if (i > 0) {
            EXPECT_FALSE(text[i - 1] == 0x094D && text[i] == 0x093C) << "at " << i;
        }
    }
}

TEST(Bhasha, RandomBytesNeverBreakTheDecoder) {
    std::mt19937 random(20240815);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        bytes += static_cast<char>(byte(random));
    }
    ExpectWellFormed(DecodeBhasha(bytes));

    // Same again with only the font's own glyph bytes, so that syllables get long and odd.
    const std::string glyphs = "AaOo[-]}eEgGcjJWNqQnbBmylvSYsx<&@P%XFkK^CTzDZtdpfrLhiIuURM,\\`/ .";
    std::uniform_int_distribution<std::size_t> pick(0, glyphs.size() - 1);
    bytes.clear();
    for (int i = 0; i < 200000; ++i) {
        bytes += glyphs[pick(random)];
    }
    ExpectWellFormed(DecodeBhasha(bytes));
    // Asking for the warnings changes nothing in the text.
    EXPECT_TRUE(DecodeBhashaWithWarnings(bytes).unicode == DecodeBhasha(bytes));
}

// Whatever Hindi the encoder accepts, its bytes read back to text that encodes to the same bytes.
TEST(Bhasha, RandomDevanagariThatEncodesComesBackToTheSameBytes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> devanagari(0x0900, 0x0970);
    std::uniform_int_distribution<int> length(1, 12);
    int encoded_count = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            AppendUtf8(text, static_cast<char32_t>(devanagari(random)));
        }
        const BhashaEncoded encoded = EncodeBhasha(text);
        if (!encoded.ok()) {
            continue;
        }
        ++encoded_count;
        const std::string decoded = DecodeBhasha(encoded.bytes);
        EXPECT_EQ(Shown(EncodeBhasha(decoded).bytes), Shown(encoded.bytes)) << text;
    }
    EXPECT_GT(encoded_count, 100); // the property was really exercised
}

TEST(Bhasha, EmptyInput) {
    EXPECT_EQ(DecodeBhasha(""), "");
    EXPECT_TRUE(DecodeBhashaWithWarnings("").warnings.empty());
    const BhashaEncoded encoded = EncodeBhasha("");
    EXPECT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, "");
}

} // namespace
} // namespace ori9
