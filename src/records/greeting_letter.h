// The birthday greeting letter: one page on the practice's letterhead, in English or in
// Hindi, with the client's address and the birthday it congratulates.
#pragma once

#include "core/date.h"
#include "core/language.h"
#include "print/print_device.h"
#include "records/client_record.h"
#include "records/letterhead.h"

#include <string>
#include <vector>

namespace ori9 {

// The client's next birthday as the letter names it: this year's, or next year's when
// the birth month is already past; 29 February falls on the 28th in a common year.
Date LetterDate(const Date& birth, const Date& today);

// What one letter prints about its client.
struct GreetingLetter {
    long long refNo = 0;
    std::string name;             // Windows-1252 bytes, as stored
    std::string nameDevanagari;   // UTF-8, as stored; a Hindi letter greets the client by it
    std::string add1, add2, add3; // UTF-8, as stored
    Date letterDate;
};

GreetingLetter GreetingLetterFor(const ClientRecord& client, const Date& today);

// Prints one letter on the current page; the caller ends the page or the document. A
// letter is a letter, not a page of a report: no notice, no page number.
void PrintGreetingLetter(const GreetingLetter& letter, const Letterhead& letterhead,
                         Language language, const Date& today, PrintDevice& device);

// Every letter on a page of its own, in order, as one document that is then ended.
void PrintGreetingLetters(const std::vector<GreetingLetter>& letters, const Letterhead& letterhead,
                          Language language, const Date& today, PrintDevice& device);

} // namespace ori9
