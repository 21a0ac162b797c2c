#include "core/message_texts.h"
#include "records/letterhead.h"
#include "support/tiny_png.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

Letterhead WithBrand() {
    Letterhead head{"SHARMA", "4 MG ROAD", "SHIMLA", "PHONE 98100 12345", "f1", "f2"};
    head.logo = TinyPng();
    head.noticeEnglish = "Readings for reflection \u2014 not advice.";
    head.noticeHindi = "ये फल विचार के लिए हैं।";
    head.noticeShown = false;
    head.contactOnPages = true;
    return head;
}

TEST(LetterheadBrand, EverySettingComesBackFromItsText) {
    Letterhead noticeOnly;
    noticeOnly.noticeHindi = "केवल मार्गदर्शन = सलाह नहीं";
    Letterhead logoOnly;
    logoOnly.logo = std::string("\0\xff\n=x", 5);
    for (const Letterhead& head : {WithBrand(), noticeOnly, logoOnly, Letterhead{}}) {
        Letterhead back{head.header, head.h1, head.h2, head.h3, head.f1, head.f2};
        ReadBrand(BrandText(head), back);
        EXPECT_EQ(back, head) << BrandText(head);
    }
}

TEST(LetterheadBrand, ALetterheadWithoutBrandKeepsNoText) {
    EXPECT_EQ(BrandText(Letterhead{"SHARMA", "", "", "", "", ""}), "");
}

TEST(LetterheadBrand, UnknownAndBrokenSettingsAreLeftAlone) {
    Letterhead head;
    ReadBrand("colour=blue\nnonsense\nlogo=zz1\nnotice=off\n", head);
    EXPECT_EQ(head.logo, "");
    EXPECT_FALSE(head.noticeShown);
    EXPECT_TRUE(head.noticeEnglish.empty());
}

TEST(LetterheadBrand, APngImageTellsItsSize) {
    const auto size = PngSize(TinyPng());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 4);
    EXPECT_EQ(size->height, 2);
    EXPECT_FALSE(PngSize("GIF89a\x04\x00\x02\x00 and more bytes than a header"));
    EXPECT_FALSE(PngSize(TinyPng().substr(0, 20)));
    EXPECT_FALSE(PngSize(""));
}

// A logo is a PNG image of at most 1 MB; an SVG drawing (with or without its prologue,
// comments or a byte-order mark) is told how to become one.
TEST(LetterheadBrand, ALogoIsAPngImageAndAnSvgDrawingIsToldHowToBecomeOne) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"/>";
    const struct {
        const char* what;
        std::string bytes;
        const char* refusal; // nullptr: taken
    } cases[] = {
        {"png", TinyPng(), nullptr},
        {"svg", svg, messages::kLogoIsSvg},
        {"svg with prologue and comment",
         "\xEF\xBB\xBF\n<?xml version=\"1.0\"?>\n<!-- drawn -->\n<svg>\n</svg>",
         messages::kLogoIsSvg},
        {"xml that is no svg", "<?xml version=\"1.0\"?><svgx/>", messages::kLogoNotPng},
        {"text naming svg", "a <svg> drawing", messages::kLogoNotPng},
        {"gif", "GIF89a and more", messages::kLogoNotPng},
        {"empty", "", messages::kLogoNotPng},
        {"too large", TinyPng() + std::string(kLargestLogo, '\0'), messages::kLogoTooLarge},
    };
    for (const auto& c : cases) {
        const Result<ImageSize> checked = CheckLogo(c.bytes);
        EXPECT_EQ(checked.ok(), c.refusal == nullptr) << c.what;
        if (c.refusal) {
            EXPECT_EQ(checked.reason(), c.refusal) << c.what;
        }
    }
}

} // namespace
} // namespace ori9
