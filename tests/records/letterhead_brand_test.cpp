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

} // namespace
} // namespace ori9
