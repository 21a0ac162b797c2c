/*
 * Lays out birthday greeting letters through PageWriter. Each letter has the letterhead, an
 * addressee block with the registration number and today's date, a fixed English or Hindi body
 * naming the next birthday, and the footer lines. PrintGreetingLetter prints one letter with its
 * own writer. PrintGreetingLetters first describes the document, then prints each letter on its
 * own page under an outline entry, and then ends the document. LetterDate works out the birthday a
 * letter names from the date of birth and today's date.
 */
#include "records/greeting_letter.h"

#include "codecs/cp1252.h"
#include "core/hindi_text.h"
#include "core/text_trim.h"
#include "print/page_writer.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace ori9 {

namespace {

// Body sizes for each language. The Hindi body is two points larger; its date and reference line
// use 12.
constexpr int kEnglishPoints = 12;
constexpr int kHindiPoints = 14;
constexpr double kLetterLogoPoints = 36;

void Blanks(PageWriter& w, int count) {
    w.EmptyLines(count);
}

void Line(PageWriter& w, int column, std::string_view text) {
    w.PrintLines(column, text);
}

// A line the operator typed: an address or a letterhead line, UTF-8 in any script.
void TypedLine(PageWriter& w, int column, std::string_view utf8) {
    w.PrintTypedLines(column, utf8);
}

// A rule from a column to the right margin, in the font in force.
void Rule(PageWriter& w, int column) {
    w.PrintRule(column, '_', std::numeric_limits<std::size_t>::max());
    w.EndLine();
}

void LetterheadLines(PageWriter& w, const Letterhead& head) {
    w.SetFace(faces::kTimes);
    w.SetPoints(12);
    w.SetBold(false);
    // The practice's logo, where there is one, in the room above its name.
    Blanks(w, std::max(0, 3 - w.PrintLogo(kLetterLogoPoints, 12)));
    w.SetPoints(14);
    w.SetBold(true);
    TypedLine(w, 12, head.header);
    w.SetPoints(10);
    Rule(w, 16);
    TypedLine(w, 16, head.h1);
    TypedLine(w, 16, head.h2);
    TypedLine(w, 16, head.h3);
    Blanks(w, 2);
}

// Hindi font bytes: 0xC0 separates day, month and year of a date, 0x96 is a dash,
// 0x82 a comma and 0xD0 the nasal sign.
std::string HindiDate(const Date& date) {
    std::string text = FormatDate(date);
    // Relies on FormatDate's dd/mm/yyyy layout, whose separators sit at indexes 2 and 5.
    text[2] = '\xC0';
    text[5] = '\xC0';
    return text;
}

void Addressee(PageWriter& w, const GreetingLetter& letter, Language language, const Date& today) {
    w.SetPoints(12);
    if (language == Language::English) {
        w.Print(14, "Registration No.   : " + std::to_string(letter.refNo));
        w.Print(65, "Date:  " + FormatDate(today));
    } else {
        // The Hindi reference line is set at 12 points (kHindiPoints - 2). Afterwards Times 12 is
        // restored, so both languages leave the heading in the same font.
        w.UseLanguageFont(kHindiPoints - 2);
        w.Print(14, HindiText("पंजीकरण संख्या   : ") + std::to_string(letter.refNo));
        w.Print(65, HindiText("दिनांक :  ") + HindiDate(today));
        w.SetFace(faces::kTimes);
        w.SetPoints(12);
    }
    w.EndLine();
    w.SetBold(false);
    Blanks(w, 1);
    // A Hindi letter greets the client by the Devanagari name only when that name holds more than
    // blanks. Otherwise, and always in English, the stored name is printed.
    if (language == Language::Hindi && !Trim(letter.nameDevanagari).empty()) {
        w.UseLanguageFont(kHindiPoints - 2);
        TypedLine(w, 15, letter.nameDevanagari);
        w.SetFace(faces::kTimes);
        w.SetPoints(12);
    } else {
        // The stored name is Windows-1252 bytes, so it goes through Line rather than TypedLine,
        // which takes UTF-8.
        Line(w, 15, letter.name);
    }
    for (const std::string* line : {&letter.add1, &letter.add2, &letter.add3}) {
        TypedLine(w, 15, *line);
    }
    Blanks(w, 3);
}

void EnglishBody(PageWriter& w, const GreetingLetter& letter, const Letterhead& head) {
    w.SetFace(faces::kTimes);
    w.SetPoints(kEnglishPoints);
    Line(w, 15, "Dear Sir / Madam, ");
    Blanks(w, 2);
    w.SetBold(true);
    Line(w, 25, "REG: BIRTHDAY GREETINGS");
    w.SetBold(false);
    Blanks(w, 2);
    Line(w, 18, "It is a  pleasure to  know that  you are  stepping into the next year of life on");
    Line(w, 15,
         FormatDate(letter.letterDate) +
             ". We convey our heartiest congratulations & wishes for many ");
    Line(w, 15, "happy returns of the day. May the blessings of God be with you at every ");
    Line(w, 15, "step forward in your life.");
    Blanks(w, 2);
    Line(w, 18, "Please do write to us in 2 - 3 lines about last year's predictions. You are");
    Line(w, 15, "welcome to visit or write to us to have your charts prepared for the coming");
    Line(w, 15, "year's day-to-day predictions.  Please mention your Reference Number in");
    Line(w, 15, "all correspondence.");
    Blanks(w, 2);
    Line(w, 15, "With best wishes,");
    Blanks(w, 2);
    w.SetBold(true);
    Line(w, 14, "Yours Sincerely,");
    Blanks(w, 4);
    TypedLine(w, 14, "for  " + head.header);
    w.SetBold(false);
}

void HindiBody(PageWriter& w, const GreetingLetter& letter, const Letterhead& head) {
    w.SetPoints(10);
    Blanks(w, 1);
    w.SetFace(faces::kBhasha);
    w.SetPoints(kHindiPoints);
    Line(w, 15, HindiText("प्रिय महोदय / महोदया,"));
    Blanks(w, 2);
    w.SetBold(true);
    Line(w, 25, "ivaYaya :  janmaidna kI " + HindiText("शुभकामनाएँ"));
    Blanks(w, 2);
    // Each paragraph is one text, wrapped to the width of the page by the Devanagari
    // font's own measure.
    Line(w, 18,
         HindiText("यह जानकर प्रसन्नता हुई कि आप  ") + HindiDate(letter.letterDate) +
             HindiText(" को आयु के अगले वर्ष में कदम रख रहे हैं। हम आपको हार्दिक बधाई व "
                       "शुभकामनाएँ देते हैं। जन्मदिन मुबारक हो। आप पर ईश्वर की कृपा रहे। आप "
                       "जीवन में हर कदम पर आगे बढ़ें।"));
    Blanks(w, 2);
    Line(w, 18,
         HindiText("कृपया पिछले वर्ष के भविष्यफल के बारे में हमें 2 - 3 पंक्तियाँ लिखें। अगले "
                   "वर्ष के दिन-प्रति-दिन के भविष्यफल के लिए हमसे मिलें या लिखें।  कृपया "
                   "अपने सभी पत्रों में अपना रजिस्ट्रेशन नंबर अवश्य लिखें।"));
    Blanks(w, 2);
    Line(w, 18, HindiText("शुभकामनाओं के साथ"));
    Blanks(w, 2);
    Line(w, 18, HindiText("भवदीय,"));
    Blanks(w, 4);
    TypedLine(w, 14, "कृते  " + head.header);
    w.SetPoints(kHindiPoints);
    w.SetBold(false);
}

// The practice's two footer lines under a rule; a letter carries no page number and no
// notice, which belong to the pages of a report.
void LetterFooter(PageWriter& w, const Letterhead& head) {
    // Seven blank lines set the footer apart from the signature. Its rule is drawn at 9 points and
    // the lines under it at 10.
    Blanks(w, 7);
    w.SetFace(faces::kTimes);
    w.SetPoints(9);
    w.SetBold(true);
    Rule(w, kRuleColumn);
    w.SetPoints(10);
    TypedLine(w, 16, head.f1);
    TypedLine(w, 16, head.f2);
}

} // namespace

Date LetterDate(const Date& birth, const Date& today) {
    // Only the month decides the year. For a client born 15/03, a letter on 10/04/2023 names
    // 15/03/2024. On 20/03/2023, in the same month with the day already past, it names 15/03/2023.
    const int year = today.month > birth.month ? today.year + 1 : today.year;
    Date date{birth.day, birth.month, year};
    // A client born 29/02 with a letter year of 2023 gets 28/02/2023; a year divisible by four
    // keeps the 29th.
    if (birth.month == 2 && birth.day == 29 && year % 4 != 0) {
        date.day = 28;
    }
    return date;
}

GreetingLetter GreetingLetterFor(const ClientRecord& client, const Date& today) {
    return {client.refNo, client.name, client.nameDevanagari,        client.add1,
            client.add2,  client.add3, LetterDate(client.dob, today)};
}

void PrintGreetingLetter(const GreetingLetter& letter, const Letterhead& letterhead,
                         Language language, const Date& today, PrintDevice& device) {
    PageWriter w(device, language, letterhead, {});
    LetterheadLines(w, letterhead);
    Addressee(w, letter, language, today);
    if (language == Language::English) {
        EnglishBody(w, letter, letterhead);
    } else {
        HindiBody(w, letter, letterhead);
    }
    LetterFooter(w, letterhead);
    // The letter ends in the language's body size, 12 points for English and 14 for Hindi, in
    // plain weight.
    w.UseLanguageFont(language == Language::English ? kEnglishPoints : kHindiPoints);
    w.SetBold(false);
}

void PrintGreetingLetters(const std::vector<GreetingLetter>& letters, const Letterhead& letterhead,
                          Language language, const Date& today, PrintDevice& device) {
    {
        PageWriter describer(device, language, letterhead, {});
        // A single letter names its client in the description; several letters, or none, give an
        // empty name. front() is reached only when there is exactly one letter.
        describer.Describe("Birthday Letters",
                           letters.size() == 1 ? std::string_view(letters.front().name) : "");
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Page breaks go only between letters, so no empty page is started after the last one.
        if (i > 0) {
            device.NewPage();
        }
        // One outline entry per client.
        device.BeginSection(Cp1252ToUtf8(TrimEnd(letters[i].name)), 0);
        PrintGreetingLetter(letters[i], letterhead, language, today, device);
    }
    // The document is ended once for the whole batch, even when the list is empty.
    device.EndDocument();
}

} // namespace ori9
