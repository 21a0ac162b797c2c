#include "records/letterhead.h"

#include <algorithm>

namespace ori9 {

Letterhead NewStoreLetterhead() {
    return {};
}

bool LetterheadIsEmpty(const Letterhead& letterhead) {
    const auto blank = [](const std::string& line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
    };
    return blank(letterhead.header) && blank(letterhead.h1) && blank(letterhead.h2) &&
           blank(letterhead.h3) && blank(letterhead.f1) && blank(letterhead.f2);
}

} // namespace ori9
