// The program's own Hindi texts (headings, verdicts, advice) are written in the source in
// Devanagari, so that anyone can read them, and turned into the Hindi font bytes once.
#pragma once

#include <string>

namespace ori9 {

// The Hindi font bytes of one of the program's fixed texts, given as a UTF-8 string
// literal. Encoded on first use and kept for the life of the program (the literal's
// address is the key). A text the font cannot show is a fault of the program, caught by
// its tests: it stops the program with the text named.
const std::string& HindiText(const char* utf8Literal);

} // namespace ori9
