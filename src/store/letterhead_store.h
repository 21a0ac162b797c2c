#pragma once

#include "records/letterhead.h"

namespace ori9 {

// The letterhead a register keeps: one record of lines, read by every printout.
class LetterheadStore : public LetterheadSource {
  public:
    // Keeps `letterhead` in place of the one kept, in one transaction.
    virtual void WriteLetterhead(const Letterhead& letterhead) = 0;
};

} // namespace ori9
