/*
 * Keeps the program's user-facing texts as named UTF-8 constants, grouped under comments by the
 * screen or task that shows them. The header holds no code. Some texts end in a colon, a space or
 * a line break so that a detail can be appended, and some hold the markers %1, %2 and %3 where a
 * value goes. In this document the mail code appends the refused address or the PDF's path to its
 * texts and picks the mail subject by language.
 */
#pragma once

// The program's own messages, shown in message boxes (and by ori9-cli on refusal).
namespace ori9::messages {

inline constexpr const char* kTypeYourName = "Please Type Your Name";
inline constexpr const char* kEnterName = "Please Enter Name";
inline constexpr const char* kSpecialCharacter = "You have entered special character";
// Shown for a name whose letters total 0.
inline constexpr const char* kNameAddsUpToZero = "The name adds up to 0 and is not accepted";
// Names typed in Devanagari.
inline constexpr const char* kNameHasNoLetter =
    "The name has no letter: type the name itself, not only vowel signs or marks";
inline constexpr const char* kNameMixesScripts =
    "Please type the name either in Devanagari or in capital letters A-Z, not both";
// The same words as every other field of ori9-cli that refuses control characters.
inline constexpr const char* kNameHasControlCharacter =
    "The name must not hold tabs, line breaks or other control characters";
// The limit is written into the text itself, as in kNameCut below; a different limit needs both
// texts changed.
inline constexpr const char* kNameTooLong = "The name is too long: at most 120 letters";
inline constexpr const char* kNameNotSpelled =
    "The name holds a character that is not a Devanagari letter or sign";
inline constexpr const char* kInvalidNameTitle = "Invalid name";
// The blank line sets the question apart from the explanation of its Yes and No answers.
inline constexpr const char* kChangeBadName =
    "Wish to change name - Suggestion Yes\n\n"
    "Yes: change it now (Tools > Name Correction suggests spellings with a good total); "
    "leaving it as it is keeps it. No: keep the name.";
inline constexpr const char* kBadNumberTitle = "Bad Lucky Number";
// dd/mm/yyyy tells the user the form expected: two-digit day and month, then a four-digit year.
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
// The daily screens keep their own lower-case wording, apart from kEnterName and kProperBirthDate
// above.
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
// %1 is where the registration number goes.
inline constexpr const char* kRecordSavedAs = "Record Saved as Registration No. %1";
inline constexpr const char* kNoRecordToDelete = "No Record To Delete";
inline constexpr const char* kNoClientToOpen = "Choose a client in the list to open";
// Ends in a colon and a space so that a reason can follow on the same line, as with the two texts
// below.
inline constexpr const char* kNoClientStore =
    "The client register cannot be used, so records cannot be saved or listed: ";
inline constexpr const char* kNoBabyStore = "The baby-name list cannot be used: ";
inline constexpr const char* kStoreFailed = "The client register could not be changed: ";

// Where the client register is kept.
inline constexpr const char* kRegisterPasswordNote =
    "No password is typed or kept here: the server's password file (.pgpass), a service "
    "file or PGPASSWORD gives it.";
inline constexpr const char* kRegisterNoAddress = "Type the address of the server.";
// The text points to ~/.pgpass, PGPASSWORD or a service file, the places the PostgreSQL client
// library takes a password from.
inline constexpr const char* kRegisterAddressHoldsPassword =
    "The address holds a password, which the program never uses or keeps. Give the password "
    "in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the address.";

// The client register's passphrase.
inline constexpr const char* kAskPassphrase =
    "The client register is protected by a passphrase. Please type it:";
// Each passphrase prompt ends in a colon because the user types the answer below it.
inline constexpr const char* kWrongPassphrase =
    "This passphrase does not open the client register. Please type it again:";
inline constexpr const char* kRegisterStaysClosed =
    "The client register stays closed; start the program again to type its passphrase. ";
inline constexpr const char* kPassphraseChangedElsewhere =
    "Another program changed the client register's passphrase. Please type the new one to "
    "go on (what was not saved can then be saved again):";
// The text makes three promises the user relies on: the passphrase is typed twice, two empty boxes
// remove it, and it cannot be recovered.
inline constexpr const char* kNewPassphrase =
    "Type a new passphrase for the client register, twice. Leave both boxes empty to remove "
    "the passphrase. The register and the backups made from now on open only with it: keep "
    "it safe, it cannot be recovered.";
// A passphrase applies only to a register kept in a file; for a server register the text tells the
// user nothing was changed.
inline constexpr const char* kPassphraseOnlyForFile =
    "A passphrase protects the client register kept in a file on this computer. A register "
    "on a server is protected by the server's own accounts; nothing was changed.";
inline constexpr const char* kPassphrasesDiffer = "The two passphrases differ; nothing was changed";
inline constexpr const char* kRemovePassphrase =
    "Remove the passphrase? The register then opens without one, as it did at first.";
inline constexpr const char* kPassphraseSet =
    "The passphrase is set. The register and its new backups open only with it.";
inline constexpr const char* kPassphraseRemoved = "The passphrase is removed.";

// Birthday greetings.
inline constexpr const char* kNoRecordToPrintAll = "No Record to print";
// Differs from kNoRecordToPrintAll only in the case of "Print".
inline constexpr const char* kNoRecordToPrintSelect = "No Record to Print";
inline constexpr const char* kNoRecordToShare = "Select the client whose letter is to be sent";
// The range stated matches the months of a year, 1 to 12.
inline constexpr const char* kChooseBirthMonth = "Please choose a month from 1 to 12";
inline constexpr const char* kBatchNoSection = "Tick at least one section to print.";
// A question: Yes means saving all the letters as one PDF instead of printing.
inline constexpr const char* kNoPrinterSaveLetters =
    "No printer is ready to print the letters. Save them as one PDF file instead?";
// The tools: the lucky-day calendar and number screening.
inline constexpr const char* kCalendarYear = "Please choose a year from 1000 to 9999";
inline constexpr const char* kLuckyDaysFrom =
    "Please enter a PROPER date to search from - dd/mm/yyyy";
// 366 is the number of days in a leap year.
inline constexpr const char* kLuckyDaysCount = "Please choose how many days to find, from 1 to 366";
inline constexpr const char* kToolsNeedPerson =
    "Please check a name and date of birth on the main screen first";
// The ten years are the search span the text states.
inline constexpr const char* kNoFavourableDays =
    "No favourable day was found in the next ten years";

// The practice's own work: long names, the same client twice, deletes, the letterhead.
inline constexpr const char* kNameCut =
    "A name can be at most 120 characters long: the name was cut to its first 120 characters";
// A Devanagari name may run to 300 characters, against 120 for a name in A-Z.
inline constexpr const char* kDevanagariNameCut =
    "A name typed in Devanagari can be at most 300 characters long: the name was cut to its "
    "first 300 characters";
// In reading order, %1, %2 and %3 are the name, the date of birth and the reference number; the
// line break puts the Yes/No question on its own line.
inline constexpr const char* kSameClientSaved = "%1, born %2, is already saved as Reference No. "
                                                "%3.\nSave this client again as a new record?";
inline constexpr const char* kSameClientTitle = "Client Already Saved";
// Uses the same three markers, in the same order, as kSameClientSaved.
inline constexpr const char* kDeleteClient = "Delete client %1, born %2 (Reference No. %3)?";
inline constexpr const char* kDeleteClientTitle = "Delete Client";
// The line break separates the warning from the question.
inline constexpr const char* kEmptyLetterhead =
    "Your letterhead is empty, so this printout will carry no practice name or address.\n"
    "Fill in the letterhead now?";
inline constexpr const char* kEmptyLetterheadTitle = "Letterhead";
// The readings editor and the texts commands.
inline constexpr const char* kReadingNotUtf8 = "The text is not UTF-8 text";
// "Reset" names the editor's command that brings back the shipped text, as kResetReading
// describes.
inline constexpr const char* kReadingEmpty =
    "The reading is empty; use Reset to go back to the shipped text";
inline constexpr const char* kReadingsTitle = "Readings";
inline constexpr const char* kSaveReadingChanges = "Save the changes to this reading?";
inline constexpr const char* kResetReading =
    "Go back to the shipped text of this reading? The edited text is removed.";

// A register that cannot be read or stops answering.
inline constexpr const char* kLetterheadUnreadable = "The letterhead cannot be read: ";
inline constexpr const char* kLogoNotPng = "The logo must be a PNG image";
// The text asks for an export at 600 pixels high or more.
inline constexpr const char* kLogoIsSvg =
    "The logo is an SVG drawing; printouts take a PNG image. Export the drawing as PNG "
    "(600 pixels high or more, e.g. in Inkscape: File > Export) and choose that file";
// 1 MB is the size stated to the user.
inline constexpr const char* kLogoTooLarge =
    "The logo is larger than 1 MB; please use a smaller image";
// %1 stands on a line of its own, before the question whether to print without the letterhead.
inline constexpr const char* kPrintWithoutLetterhead =
    "%1\nThis printout would carry no practice name or address. Print it without the "
    "letterhead?";
inline constexpr const char* kRegisterAnswering = "Register: %1";
// Carries the same %1 as kRegisterAnswering, followed by a note that the program keeps trying.
inline constexpr const char* kRegisterNotAnswering = "Register: %1 - not answering, trying again";
inline constexpr const char* kListOutOfDate =
    "The register does not answer: this list may be out of date";

// The backups of the client register.
inline constexpr const char* kBackupFolderTitle = "Backup Folder";
// The text states the keeping rule: the latest 10 backups and the first backup of every month.
inline constexpr const char* kBackupFolderNote =
    "Backups of the client register go into this folder; a folder on a USB stick is best, "
    "kept away from this computer. File > Backup Now makes one, and the program makes one "
    "each time it closes. Each backup is a file named for the day and time it was made; the "
    "latest 10 and the first of every month are kept, older ones are removed. Nothing else "
    "in the folder is touched.";
inline constexpr const char* kBackupFolderEmpty = "Please type or choose the backup folder.";
// The example shows the whole-path form asked for.
inline constexpr const char* kBackupFolderNotWhole =
    "Please give the backup folder by its whole path, such as /media/usb/backups.";
// Ends in a space so that the path can follow.
inline constexpr const char* kBackupFolderNotFolder = "This is a file, not a folder: ";
inline constexpr const char* kBackupFolderCannotMake = "The folder cannot be made: ";
// Before the folder's name, and after it.
inline constexpr const char* kBackupFolderMissing = "The backup folder ";
inline constexpr const char* kBackupFolderMissingEnd =
    " cannot be found. When it is on a USB stick, plug the stick in and try again.";
// Before the backup's name, and before its folder (short lines: a message box cuts a
// long one).
inline constexpr const char* kBackupMade = "The backup is made:\n";
inline constexpr const char* kBackupMadeIn = "\nin the folder\n";
inline constexpr const char* kBackupsRemoved = "Older backups removed: ";
// Ends in a space for the reason that follows; kBackupRegisterUnchanged opens with a space so that
// it can come after that reason.
inline constexpr const char* kBackupNotMade = "The backup was not made. ";
inline constexpr const char* kBackupRegisterUnchanged = " The client register is unchanged.";
// Ends in a space so that a reason can follow it.
inline constexpr const char* kClosingBackupNotMade =
    "The backup at closing was not made. The client register is unchanged; make a backup "
    "with File > Backup Now when the program next starts. ";
// Ends in a space so that further text can follow it.
inline constexpr const char* kClosingBackupStillRunning =
    "The backup is still being written. The program ends as soon as it is done: do not "
    "remove a USB stick before then. ";
// The time of the last backup follows the colon and space.
inline constexpr const char* kLastBackup = "Last backup: ";
inline constexpr const char* kNoBackupYet = "No backup made yet";
// The folder's path follows this text.
inline constexpr const char* kBackupNowTip = "Backs up the client register into ";
inline constexpr const char* kBackupNoFolderTip =
    "Backs up the client register into a folder you choose (asked the first time)";

// Sending a printout by e-mail or WhatsApp.
inline constexpr const char* kMailAddressMissing = "Please enter the client's e-mail address";
// CheckMailAddress appends the refused address after the colon, so the user sees what was typed.
inline constexpr const char* kMailAddressInvalid =
    "This is not an e-mail address (name@example.com): ";
// HandToMailProgram appends the attachment's path; the same text covers a file that is missing, is
// not a regular file, or does not open with %PDF-.
inline constexpr const char* kMailAttachmentMissing = "There is no PDF file to send: ";
// Thrown inside an IoError when posix_spawnp cannot start the mail program; the appended path
// tells the user where the PDF remains.
inline constexpr const char* kMailProgramMissing =
    "No mail program was found (xdg-email, package xdg-utils): the PDF is kept at ";
// Thrown when the mail program ends by a signal or with a non-zero status; the PDF's path is
// appended as above.
inline constexpr const char* kMailProgramFailed =
    "The mail program did not take the message; the PDF is kept at ";
// WhatsAppChatUrl uses this one text both for a character it does not allow and for a digit count
// outside 10 to 15 or a leading 0.
inline constexpr const char* kPhoneInvalid =
    "Please enter the client's phone number with its country code (10 to 15 digits)";
// MailSubject starts from this text and adds " - " and the client's name when one is given.
inline constexpr const char* kMailSubjectEnglish = "Your numerology report";
// MailSubject uses this UTF-8 text for a client whose language is Hindi.
inline constexpr const char* kMailSubjectHindi = "आपकी अंक ज्योतिष रिपोर्ट";

} // namespace ori9::messages
