#pragma once

#include "services/services.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <string>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ori9 {

struct Letterhead;

// The pieces the header and footer editors share.
QLineEdit* LetterheadLineBox(const char* name, const std::string& line);
QPushButton* LetterheadEditorButton(const char* caption, const char* name);
QVBoxLayout* LetterheadEditorLayout(QDialog* editor, const char* heading,
                                    std::initializer_list<QWidget*> boxes,
                                    std::initializer_list<QPushButton*> buttons);
// Reads the record afresh and writes it with `change` made, so the lines the other editor
// keeps stay as stored. True when it was stored; a failure is told to the operator.
bool StoreLetterhead(const Services& services, const std::function<void(Letterhead&)>& change);

} // namespace ori9
