#pragma once

namespace ori9 {

// The program's maker and name, under which its settings are kept
// (~/.config/ORI-9/ORI-9 Numerology.conf on Linux). Call once Qt is up, before any setting
// is read.
void NameProgram();

// Earlier copies of the program named no maker, and Qt kept their settings under
// "Unknown Organization". Those are taken over the first time, when this program has no
// settings of its own yet; the old file is left as it is.
void AdoptSettingsOfEarlierCopies();

} // namespace ori9
