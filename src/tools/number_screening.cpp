#include "tools/number_screening.h"

#include "core/text_trim.h"
#include "numbers/number_match.h"

#include <algorithm>

namespace ori9 {

namespace {

// A dealer's list writes house and plot numbers as "A-12/B" or "14.2", and mobile numbers
// as "+91 98110 45678": a hyphen and the plus before a country code stand between the
// parts like a blank, a slash or a point, and small letters count as capitals. Every
// other character is read by the letter table, one for one, so a refused character keeps
// its place in the line.
std::string ScannedForm(std::string_view line) {
    std::string scanned(line);
    if (scanned.starts_with('+')) {
        scanned.front() = ' ';
    }
    for (char& c : scanned) {
        if (c == '-') {
            c = ' ';
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return scanned;
}

} // namespace

int ScreeningRank(const ScreenedNumber& number) {
    if (number.invalidAt) {
        return 4;
    }
    if (!number.verdict) {
        return 3;
    }
    switch (*number.verdict) {
    case Verdict::Favourable:
        return 0;
    case Verdict::Neutral:
        return 1;
    case Verdict::Unfavourable:
        return 2;
    }
    return 3;
}

std::vector<ScreenedNumber> ScreenNumbers(std::string_view list, int birthNumber) {
    std::vector<ScreenedNumber> screened;
    int lineNumber = 0;
    while (!list.empty()) {
        const auto end = list.find('\n');
        const std::string_view line = Trim(list.substr(0, end), kLineBlanks);
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        const NumberMatch match = MatchNumber(ScannedForm(line), birthNumber, Language::English);
        ScreenedNumber number;
        number.line = lineNumber;
        number.number = std::string(line);
        number.total = match.total;
        number.reduced = match.reduced;
        number.verdict = match.verdict;
        number.invalidAt = match.invalidAt;
        screened.push_back(std::move(number));
    }
    std::stable_sort(screened.begin(), screened.end(),
                     [](const ScreenedNumber& a, const ScreenedNumber& b) {
                         return ScreeningRank(a) < ScreeningRank(b);
                     });
    return screened;
}

} // namespace ori9
