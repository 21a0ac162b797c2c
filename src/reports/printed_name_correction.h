#pragma once

#include "core/date.h"
#include "core/language.h"
#include "core/name_correction.h"
#include "records/letterhead.h"

#include <string>
#include <vector>

namespace ori9 {

class PrintDevice;

// The Name Correction sheet a numerologist hands over: the person, the working of the name
// as given, and each suggested spelling with its changes, total, name number and verdict,
// what was changed to spell it ("KSH → X in LAKSHMI") and its own working. Page footers
// with the letterhead, as every printout has. Headings, verdicts and the wording of the
// changes are in `language`; names, numbers and workings are Latin text in either.
void PrintNameCorrection(const std::string& name, const Date& birth, int birthNumber,
                         const std::vector<NameCandidate>& candidates, Language language,
                         const Letterhead& letterhead, PrintDevice& device);

} // namespace ori9
