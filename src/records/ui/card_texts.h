/*
 * Holds every caption of the client card and the Today window as an English and Hindi pair, and
 * turns a pair into the string for a given language. A window reads each caption through Said with
 * its own language, so both languages show the same layout. The captions are grouped by where they
 * appear: the card heading and details, the tabs, the consultations, the buttons, the family
 * links, the handed documents, and the Today lists.
 */
#pragma once

#include "core/language.h"

#include <QString>

namespace ori9 {

// A caption of the client card and the Today window in both languages; the window shows
// the one of the main screen's language.
struct CardText {
    // Read with QString::fromLatin1, so this text must stay within Latin-1.
    const char* english;
    const char* hindi; // UTF-8
};

// Any language other than English gets the Hindi text. Both strings are converted again on each
// call, so callers that need a caption many times can keep the QString.
inline QString Said(const CardText& text, Language language) {
    return language == Language::English ? QString::fromLatin1(text.english)
                                         : QString::fromUtf8(text.hindi);
}

namespace card {

inline constexpr CardText kCardTitle{"Client Card", "ग्राहक कार्ड"};
inline constexpr CardText kTodayTitle{"Today", "आज"};
inline constexpr CardText kRefNo{"Ref. No.", "क्रमांक"};
inline constexpr CardText kName{"Name", "नाम"};
inline constexpr CardText kNameDevanagari{"Name in Devanagari", "देवनागरी में नाम"};
inline constexpr CardText kBirthDate{"Date of Birth", "जन्म तिथि"};
inline constexpr CardText kAddress1{"Address 1", "पता 1"};
inline constexpr CardText kAddress2{"Address 2", "पता 2"};
inline constexpr CardText kCity{"City", "शहर"};
inline constexpr CardText kPhone{"Phone", "फ़ोन"};
inline constexpr CardText kEmail{"E-mail", "ई-मेल"};
inline constexpr CardText kLanguage{"Language", "भाषा"};
inline constexpr CardText kNotes{"Private notes", "निजी टिप्पणी"};
inline constexpr CardText kNameNumber{"Name number", "नाम अंक"};
inline constexpr CardText kBirthNumber{"Birth number", "मूलांक"};
inline constexpr CardText kVerdict{"Verdict", "परिणाम"};

// An ampersand in an English caption marks the letter that becomes the Alt shortcut in the tab or
// button. The Hindi captions have none, so in Hindi these controls have no mnemonic. Two captions
// in the same window must not mark the same letter.
inline constexpr CardText kDetailsTab{"&Details", "विवरण"};
inline constexpr CardText kConsultationsTab{"C&onsultations", "परामर्श"};
inline constexpr CardText kFamilyTab{"&Family", "परिवार"};
inline constexpr CardText kDocumentsTab{"Doc&uments", "दस्तावेज़"};

inline constexpr CardText kDate{"Date", "तारीख"};
inline constexpr CardText kFee{"Fee", "फ़ीस"};
inline constexpr CardText kPaid{"Paid", "चुकाया"};
inline constexpr CardText kOwed{"Owed", "बाकी"};
inline constexpr CardText kFollowUp{"Follow-up", "अगली भेंट"};
inline constexpr CardText kNote{"Asked and advised", "प्रश्न और सलाह"};
inline constexpr CardText kAdoptedName{"Adopted spelling", "अपनाई गई वर्तनी"};
// Shown in place of a receipt when the chosen consultation has nothing paid on it.
inline constexpr CardText kNothingPaid{
    "Nothing has been paid on this consultation: there is no fee to give a receipt for",
    "इस परामर्श पर कुछ नहीं चुकाया गया है: रसीद देने के लिए कोई राशि नहीं है"};
inline constexpr CardText kPayment{"Payment", "भुगतान"};

inline constexpr CardText kSaveChanges{"&Save Changes", "बदलाव सहेजें"};
inline constexpr CardText kAddConsultation{"&Add", "जोड़ें"};
inline constexpr CardText kChangeConsultation{"C&hange", "बदलें"};
inline constexpr CardText kAddPayment{"Add &Payment", "भुगतान जोड़ें"};
inline constexpr CardText kReceipt{"&Receipt", "रसीद"};
inline constexpr CardText kReceiptPdf{"Rece&ipt PDF", "रसीद PDF"};
inline constexpr CardText kShare{"S&end", "भेजें"};
inline constexpr CardText kMainScreen{"&Main Screen", "मुख्य स्क्रीन"};
inline constexpr CardText kMatchMaking{"Ma&tch Making", "मिलान"};
inline constexpr CardText kBabyNames{"&Baby Names", "शिशु के नाम"};
inline constexpr CardText kClose{"Close", "बंद करें"};

inline constexpr CardText kRelation{"Relation", "संबंध"};
inline constexpr CardText kRelativeRef{"Ref. No. of the relative", "संबंधी का क्रमांक"};
// Placed between the relative's Ref. No. box and the relation list, so the row reads as a
// sentence: relative X is this client's spouse, child, parent or sibling.
inline constexpr CardText kIsThisClients{"is this client's", "इस ग्राहक के"};
inline constexpr CardText kNoSuchRelative{"No client holds this Ref. No.",
                                          "इस क्रमांक का कोई ग्राहक नहीं है"};
inline constexpr CardText kLink{"&Link", "संबंध जोड़ें"};
inline constexpr CardText kUnlink{"U&nlink", "संबंध हटाएं"};
inline constexpr CardText kOpenCard{"Open &Card", "कार्ड खोलें"};
// The relation words are lower case because they sit mid-sentence in the linking row. They also
// fill the Relation column of the family list.
inline constexpr CardText kSpouse{"spouse", "पति/पत्नी"};
inline constexpr CardText kChild{"child", "संतान"};
inline constexpr CardText kParent{"parent", "माता/पिता"};
inline constexpr CardText kSibling{"sibling", "भाई/बहन"};

inline constexpr CardText kDocument{"What", "क्या"};
inline constexpr CardText kHow{"How", "कैसे"};
// Used in the How column of the handed documents, and chosen by that record's pdf flag.
inline constexpr CardText kPrinted{"printed", "छपा"};
// The same text in both languages.
inline constexpr CardText kSavedPdf{"PDF", "PDF"};

// The count of days in this caption is part of the text only. Changing the span the Today window
// covers means changing both strings here as well.
inline constexpr CardText kBirthdays{"Birthdays, today and the next 7 days",
                                     "जन्मदिन: आज और अगले 7 दिन"};
inline constexpr CardText kFollowUpsDue{"Follow-ups due", "अगली भेंट"};
inline constexpr CardText kFeesOwed{"Fees owed", "बकाया फ़ीस"};
inline constexpr CardText kBirthdayLetters{"Birthday &Letters for This Week",
                                           "इस सप्ताह के जन्मदिन पत्र"};
// Shown in the card's state label while a read of the register is still running.
inline constexpr CardText kLoading{"Reading the register...", "रजिस्टर पढ़ा जा रहा है..."};

} // namespace card

} // namespace ori9
