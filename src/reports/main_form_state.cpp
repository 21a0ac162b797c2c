// The checks of the main screen's form: the name check, the birth-date check, the display
// step, the handlers of a field that is left and the checks before a report.
#include "reports/main_form_state.h"

#include "codecs/cp1252.h"
#include "core/devanagari_spelling.h"
#include "core/message_texts.h"
#include "core/name_number.h"

#include <algorithm>
#include <charconv>

namespace ori9 {

namespace {

// White space as a typed field knows it (tabs, line breaks, the Unicode spaces).
bool IsWhiteSpace(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
}

// The text without white space at either end.
std::string Trimmed(std::string_view utf8) {
    std::size_t first = utf8.size();
    std::size_t last = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto cp = NextUtf8CodePoint(utf8, pos);
        if (!cp || !IsWhiteSpace(*cp)) {
            first = std::min(first, start);
            last = pos;
        }
    }
    return first < last ? std::string(utf8.substr(first, last - first)) : std::string();
}

// The length of a text in 16-bit units, as a field counts its characters.
std::size_t FieldLength(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = NextUtf8CodePoint(utf8, pos);
        units += cp && *cp > 0xFFFF ? 2 : 1;
    }
    return units;
}

// A number of a year box; 0 when the text is none.
int NumberOf(std::string_view text) {
    const std::string trimmed = Trimmed(text);
    std::string_view digits = trimmed;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? value
                                                                                           : 0;
}

bool IsDate(std::string_view typed) {
    return ReadDate(TypedCp1252(typed)).has_value();
}

} // namespace

// ---- The name check -------------------------------------------------------------

void MainFormState::Load(MainFormView& view) {
    m_closingChosen = false;
    const std::string date = Trimmed(view.Entries().date);
    view.ShowDate(date);
    m_dobTxt = date;
    CheckName(view);
}

void MainFormState::Inform(MainFormView& view, std::string_view message, FormField field) {
    m_checkSpoke = true;
    view.Tell(message);
    view.Focus(field);
}

void MainFormState::CheckName(MainFormView& view) {
    m_nameOk.assign(1, ' ');
    m_checkedName = view.Entries().name;
    m_dobErr = false;
    m_nameAcc = true;
    m_checkSpoke = false;

    const FormEntries entries = view.Entries();
    std::string name = TypedCp1252(entries.name);
    std::string devanagari;
    if (HasDevanagari(entries.name)) {
        // The rules count the Roman spelling chosen beside the field.
        devanagari = entries.name;
        const Result<NameSpelling> spelling = SpellName(devanagari);
        if (!spelling.ok()) {
            m_nameAcc = false;
            Inform(view, spelling.reason(), FormField::Name);
            BirthDateCheck(view);
            DisplayStep(view.Entries());
            view.ShowReading();
            return;
        }
        name =
            entries.spelling ? TypedCp1252(*entries.spelling) : spelling.value().spellings.front();
    }
    const NameReading reading = ReadName(name, m_letterTable);
    TakeOrRefuseName(view, reading);
    if (m_nameAcc) {
        m_nameOk = name;
        m_acceptedDevanagari = devanagari;
        m_luckyNumber = reading.total;
        m_person.name = reading;
    }
    BirthDateCheck(view);
    DisplayStep(view.Entries());
    view.ShowReading();
}

// Tells why a name is refused, or asks about a bad total; m_nameAcc is cleared when the
// name is not taken.
void MainFormState::TakeOrRefuseName(MainFormView& view, const NameReading& reading) {
    switch (reading.refusal) {
    case NameRefusal::Empty:
    case NameRefusal::AddsUpToZero:
        m_nameAcc = false;
        Inform(view, NameRefusalText(reading.refusal), FormField::Name);
        break;
    case NameRefusal::SpecialCharacter:
        m_nameAcc = false;
        m_checkSpoke = true;
        if (!view.RetryOrCancel(messages::kSpecialCharacter, messages::kInvalidNameTitle)) {
            view.ShowName({});
        }
        view.Focus(FormField::Name);
        break;
    case NameRefusal::None:
        m_badNamePending = false;
        if (m_origin != PersonOrigin::SavedClients && reading.bad) {
            const std::string typed = view.Entries().name;
            const bool answered = m_badNameAsked == typed;
            if (m_putOffBadNameQuestion && !answered) {
                m_badNamePending = true; // asked once the date has been typed
            } else if (AskToChangeBadName(view, typed)) {
                m_nameAcc = false;
                view.Focus(FormField::Name);
            }
        }
        break;
    }
}

bool MainFormState::AskToChangeBadName(MainFormView& view, const std::string& name) {
    // Asked once for a name. Yes sends the operator back to the name this once; a name
    // left as it was afterwards is kept, as if the answer had been No.
    if (m_badNameAsked == name) {
        return false;
    }
    m_checkSpoke = true;
    m_badNameAsked = name;
    return view.YesOrNo(messages::kChangeBadName, messages::kBadNumberTitle);
}

void MainFormState::BirthDateCheck(MainFormView& view) {
    const FormField focusAfterMessage = m_nameAcc ? FormField::Date : FormField::Name;
    const std::string typed = view.Entries().date;
    if (!typed.empty()) {
        const std::string date = Trimmed(typed);
        view.ShowDate(date);
        m_dobTxt = date;
        const auto read = ReadDate(TypedCp1252(date));
        if (!read) {
            m_dobErr = true;
            Inform(view, messages::kProperBirthDate, focusAfterMessage);
        } else {
            m_dob = *read;
        }
    } else {
        m_dobErr = true;
        Inform(view, messages::kEnterBirthDate, focusAfterMessage);
    }
    m_birthNumber = ori9::BirthNumber(m_dob.day);
}

void MainFormState::DisplayStep(const FormEntries& entries) {
    if (!m_nameAcc || m_dobErr) {
        ForgetReading(); // the numbers shown belong to a name or a date no longer there
        return;
    }
    m_lng = entries.language;
    m_person = ReadPerson(m_person.name, m_dob, ShownLanguage());
    m_accepted = true;
    m_acceptedName = entries.name;
    m_acceptedDate = entries.date;
    m_verdictWord = m_person.verdictWord;
}

void MainFormState::ForgetReading() {
    m_accepted = false;
    m_person = PersonReading{};
    m_verdictWord.clear();
}

void MainFormState::ClearReading(MainFormView& view) {
    ForgetReading();
    view.ClearReading();
}

void MainFormState::New() {
    m_exitFlg = false;
    // A new person: the fields are empty, so the same name and date typed again are
    // checked (and a bad total asked about) again.
    m_badNameAsked.reset();
    m_badNamePending = false;
    m_dobTxt.clear();
    m_checkedName.clear();
    m_luckyNumber = 0;
    m_acceptedDevanagari.clear();
    ForgetReading();
}

void MainFormState::PersonShown(MainFormView& view) {
    m_dobTxt = view.Entries().date;
    CheckName(view);
}

// ---- Fields left ----------------------------------------------------------------

void MainFormState::NameLeft(MainFormView& view) {
    if (m_exitFlg) {
        view.ShowName("EXIT");
    }
    const FormEntries entries = view.Entries();
    if (entries.name.empty()) {
        view.Tell(messages::kTypeYourName);
        ClearReading(view);
        view.Focus(FormField::Name);
        return;
    }
    if (FieldLength(entries.date) == 10) {
        const std::string date = Trimmed(entries.date);
        view.ShowDate(date);
        m_dobTxt = date;
        if (!IsDate(date)) {
            ClearReading(view);
            view.Tell(messages::kProperBirthDate);
            view.Focus(FormField::Date);
        } else {
            // On the way into the date field the user goes on typing the date: a question
            // now would take those keys, so it waits until the date is left.
            m_putOffBadNameQuestion = view.HasFocus(FormField::Date);
            CheckName(view);
            m_putOffBadNameQuestion = false;
        }
    } else if (!entries.date.empty()) {
        if (entries.name != "EXIT") {
            view.Tell(messages::kEnterProperBirthDate);
        }
        view.Focus(FormField::Date);
    } else {
        view.Focus(FormField::Date);
    }
}

void MainFormState::DateLeft(MainFormView& view) {
    const FormEntries entries = view.Entries();
    if (entries.name.empty()) {
        view.Focus(FormField::Name);
        return;
    }
    const std::string date = Trimmed(entries.date);
    view.ShowDate(date);
    if (date == m_dobTxt) {
        if (m_badNamePending || view.Entries().name != m_checkedName) {
            CheckName(view); // the name changed and the date stays: the pair is checked now
        }
        return; // not changed since it was last tested
    }
    if (FieldLength(date) == 10) {
        m_dobTxt = date;
        if (!IsDate(date)) {
            ClearReading(view); // the numbers shown belong to a date no longer on the screen
            view.Tell(messages::kProperBirthDate);
            view.Focus(FormField::Date);
        } else {
            CheckName(view);
        }
        return;
    }
    view.Focus(FormField::Name); // leaving the name field then reports the date
}

void MainFormState::LanguageLeft(MainFormView& view) {
    if (view.Entries().language != m_lng) {
        CheckName(view);
    }
}

std::optional<std::string> MainFormState::StartMonthName(std::string_view monthText) {
    int month = 0;
    const auto [end, error] =
        std::from_chars(monthText.data(), monthText.data() + monthText.size(), month);
    if (error != std::errc() || end != monthText.data() + monthText.size() || month < 1 ||
        month > 12 || monthText != std::to_string(month)) {
        return std::nullopt;
    }
    return MonthName(month);
}

// ---- Before a report ------------------------------------------------------------

bool MainFormState::ConfirmPersonForReport(MainFormView& view) {
    return ConfirmPersonOnScreen(view) && PeriodsOk(view);
}

bool MainFormState::ConfirmPersonOnScreen(MainFormView& view) {
    const FormEntries entries = view.Entries();
    if (Trimmed(entries.name).empty()) {
        Inform(view, messages::kTypeYourName, FormField::Name);
        return false;
    }
    const std::string date = Trimmed(entries.date);
    if (date.empty()) {
        Inform(view, messages::kEnterBirthDate, FormField::Date);
        return false;
    }
    if (!IsDate(date)) {
        Inform(view, messages::kProperBirthDate, FormField::Date);
        return false;
    }
    if (!m_accepted || m_badNamePending || entries.name != m_acceptedName ||
        date != m_acceptedDate) {
        CheckName(view);
        if (!m_accepted) {
            if (!m_checkSpoke) {
                Inform(view, messages::kTypeYourName, FormField::Name);
            }
            return false;
        }
    }
    return true;
}

bool MainFormState::PeriodsOk(MainFormView& view) {
    const FormEntries entries = view.Entries();
    if (entries.yearly && NumberOf(entries.endYear) < NumberOf(entries.startYear)) {
        Inform(view, messages::kEndYearBeforeStart, FormField::EndYear);
        return false;
    }
    return true;
}

bool MainFormState::DailyRangeOk(MainFormView& view) {
    const FormEntries entries = view.Entries();
    if (!IsDate(entries.dailyFrom)) {
        view.Tell(messages::kProperDailyStart);
        view.Focus(FormField::DailyFrom);
        return false;
    }
    if (!IsDate(entries.dailyTo)) {
        view.Tell(messages::kProperDailyEnd);
        view.Focus(FormField::DailyTo);
        return false;
    }
    return true;
}

CurrentPerson MainFormState::Current(const FormEntries& now) const {
    CurrentPerson person;
    person.accepted = m_accepted;
    person.nameOk = m_nameOk;
    person.nameDevanagari = m_acceptedDevanagari;
    person.luckyNumber = m_luckyNumber;
    person.birthNumber = m_birthNumber;
    person.dateOfBirth = m_dob;
    person.verdictWord = m_verdictWord;
    person.language = LanguageFromText(now.language);
    person.yearly = now.yearly;
    person.monthly = now.monthly;
    person.daily = now.daily;
    person.startYearText = TypedCp1252(now.startYear);
    person.endYearText = TypedCp1252(now.endYear);
    person.startMonthText = TypedCp1252(now.startMonth);
    person.dailyFromText = TypedCp1252(now.dailyFrom);
    person.dailyToText = TypedCp1252(now.dailyTo);
    return person;
}

// ---- The way out ----------------------------------------------------------------

void MainFormState::Exit(MainFormView& view) {
    m_exitFlg = true;
    PrepareForExit(view);
    m_closingChosen = true;
}

void MainFormState::PrepareForExit(MainFormView& view) {
    if (!m_nameBeforeExit) {
        m_nameBeforeExit = view.Entries().name;
    }
    view.ShowName("EXIT");
}

void MainFormState::ExitCancelled(MainFormView& view) {
    // Staying in the program: the person on the screen is the one the user had.
    if (m_nameBeforeExit) {
        view.ShowName(*m_nameBeforeExit);
        m_nameBeforeExit.reset();
    }
    m_exitFlg = false;
}

} // namespace ori9
