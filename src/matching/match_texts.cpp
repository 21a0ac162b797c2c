#include "matching/match_texts.h"

namespace ori9 {

namespace {

struct VerdictTexts {
    std::string_view keyBase;
    int indent;
    const char* englishTitle;
    const char* englishBanner;
    std::size_t englishRule;
    const char* hindiTitle;
    const char* hindiBanner;
    std::size_t hindiRule;
};

// Hindi texts are Hindi font bytes: 0xB5 the title's ornament, 0x96 a dash, 0x89 the
// percent sign and 0xC4 the underline.
constexpr std::array<VerdictTexts, 4> kVerdicts = {{
    {"EXECL", 39, "** EXECELLENT **", "E X C E L L E N T   100 %", 20, "\xB5\xB5 ]<ama \xB5\xB5",
     "]<ama  \x96  100 \x89", 8},
    {"RECO1", 34, "** RECOMMENDED **", "R E C O M M E N D E D   50 %", 23,
     "\xB5\xB5 saMstuit yaaogya \xB5\xB5", "saMstuit yaaogya  \x96  50 \x89", 11},
    {"RECO2", 34, "** RECOMMENDED **", "R E C O M M E N D E D   50 %", 23,
     "\xB5\xB5 saMstuit yaaogya \xB5\xB5", "saMstuit yaaogya  \x96  50 \x89", 11},
    {"RECON", 29, "** NOT RECOMMENDED **", "N O T  -  R E C O M M E N D E D   0 %", 30,
     "\xB5\xB5 saMstuit yaaogya nahI \xB5\xB5", "saMstuit yaaogya nahI \x96  0 \x89", 11},
}};

const VerdictTexts* Find(std::string_view keyBase) {
    for (const VerdictTexts& texts : kVerdicts) {
        if (texts.keyBase == keyBase) {
            return &texts;
        }
    }
    return nullptr;
}

} // namespace

std::string VerdictTitle(std::string_view keyBase, Language language) {
    const VerdictTexts* texts = Find(keyBase);
    if (!texts) {
        return {};
    }
    return language == Language::English ? texts->englishTitle : texts->hindiTitle;
}

std::array<std::string, 2> VerdictBanner(std::string_view keyBase, Language language) {
    const VerdictTexts* texts = Find(keyBase);
    if (!texts) {
        return {};
    }
    const std::string indent(static_cast<std::size_t>(texts->indent), ' ');
    if (language == Language::English) {
        return {indent + texts->englishBanner, indent + std::string(texts->englishRule, '=')};
    }
    return {indent + texts->hindiBanner, indent + std::string(texts->hindiRule, '\xC4')};
}

} // namespace ori9
