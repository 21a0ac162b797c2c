#pragma once

// The program's own messages, shown in message boxes (and by ori9-cli on refusal).
namespace ori9::messages {

inline constexpr const char* kTypeYourName = "Please Type Your Name";
inline constexpr const char* kEnterName = "Please Enter Name";
inline constexpr const char* kSpecialCharacter = "You have entered special character";
inline constexpr const char* kNameAddsUpToZero = "The name adds up to 0 and is not accepted";
// Names typed in Devanagari.
inline constexpr const char* kNameHasNoLetter =
    "The name has no letter: type the name itself, not only vowel signs or marks";
inline constexpr const char* kNameMixesScripts =
    "Please type the name either in Devanagari or in capital letters A-Z, not both";
inline constexpr const char* kNameHasControlCharacter =
    "The name holds a control character (a tab or a line break); please type it on one line";
inline constexpr const char* kNameTooLong = "The name is too long: at most 120 letters";
inline constexpr const char* kNameNotSpelled =
    "The name holds a character that is not a Devanagari letter or sign";
inline constexpr const char* kInvalidNameTitle = "Invalid name";
inline constexpr const char* kChangeBadName = "Wish to change name - Suggestion Yes";
inline constexpr const char* kBadNumberTitle = "Bad Lucky Number";
inline constexpr const char* kProperBirthDate = "Please enter PROPER date of birth - dd/mm/yyyy";
inline constexpr const char* kEnterBirthDate = "Please enter date of birth";
inline constexpr const char* kEnterProperBirthDate = "Enter Proper Date of Birth";
inline constexpr const char* kProperDailyStart =
    "Please enter PROPER Starting Date of Daily Predictions - dd/mm/yyyy";
inline constexpr const char* kProperDailyEnd =
    "Please enter PROPER Ending Date of Daily Predictions - dd/mm/yyyy";
inline constexpr const char* kEndYearBeforeStart =
    "The ending year of the Yearly Predictions is before the starting year";
inline constexpr const char* kExitQuestion = "Are You Sure To Exit ?";
inline constexpr const char* kProgramTitle = "ORI-9 Numerology";
inline constexpr const char* kMainWindowCaption = "ORI-9 Numerology 2.0 For Day-to-Day Predictions";

// Daily screens.
inline constexpr const char* kDailyEnterName = "Please enter name";
inline constexpr const char* kDailyProperBirthDate =
    "Please enter proper date of birth 'dd/mm/yyyy'";

// Number matching.
inline constexpr const char* kTypeNumber = "Please Type Number";
inline constexpr const char* kInvalidNumberTitle = "Invalid Number";
inline constexpr const char* kValidBirthDate = "Please Enter Valid Date of Birth";

// Match making.
inline constexpr const char* kTypeMaleName = "Please Type Male's Name";
inline constexpr const char* kTypeFemaleName = "Please Type Female's Name";
inline constexpr const char* kProperMaleDate =
    "Please Enter PROPER Date Of Birth (Male's) - dd/mm/yyyy";
inline constexpr const char* kProperFemaleDate =
    "Please Enter PROPER Date Of Birth (Female's) - dd/mm/yyyy";

// Client records.
inline constexpr const char* kRecordSaved = "Record Saved";
inline constexpr const char* kNoRecordToDelete = "No Record To Delete";
inline constexpr const char* kNoClientToOpen = "Choose a client in the list to open";
inline constexpr const char* kNoClientStore =
    "The client register cannot be used, so records cannot be saved or listed: ";
inline constexpr const char* kNoBabyStore = "The baby-name list cannot be used: ";
inline constexpr const char* kStoreFailed = "The client register could not be changed: ";

// Birthday greetings.
inline constexpr const char* kNoRecordToPrintAll = "No Record to print";
inline constexpr const char* kNoRecordToPrintSelect = "No Record to Print";
inline constexpr const char* kChooseBirthMonth = "Please choose a month from 1 to 12";
inline constexpr const char* kNoPrinterSaveLetters =
    "No printer is ready to print the letters. Save them as one PDF file instead?";
// The tools: the lucky-day calendar and number screening.
inline constexpr const char* kCalendarYear = "Please choose a year from 1000 to 9999";
inline constexpr const char* kLuckyDaysFrom =
    "Please enter a PROPER date to search from - dd/mm/yyyy";
inline constexpr const char* kLuckyDaysCount = "Please choose how many days to find, from 1 to 366";
inline constexpr const char* kToolsNeedPerson =
    "Please check a name and date of birth on the main screen first";
inline constexpr const char* kNoFavourableDays =
    "No favourable day was found in the next ten years";

} // namespace ori9::messages
