#pragma once

#include "core/language.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace ori9 {

// English texts are set in "Times New Roman" (Liberation Serif where it is not
// installed), captions in "Arial" (Liberation Sans); Hindi texts, stored as Hindi font
// bytes, are shown in a Unicode Devanagari font after transcoding. Every screen is given
// the same few fonts, each asking for an installed family.
QFont TextFont(Language language, int points, bool bold = false);
QFont CaptionFont(int points, bool bold = false);

// Base sizes of the main screen: 8 points for English, 12 for Hindi.
int MainScreenBaseSize(Language language);

// A message or caption of the program (plain ASCII) as a QString.
inline QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// Stored text bytes (Windows-1252 English or Hindi font bytes) as a QString for display.
QString Shown(std::string_view bytes, Language language);
// A QString typed by the user as the bytes the rules work on (Windows-1252; characters
// outside it become '?', which the name rules refuse).
std::string TypedBytes(const QString& text);

} // namespace ori9
