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
// Reads the letterhead through the register worker and fills the editor's boxes with it
// when it arrives; the boxes and the save button wait, disabled, until then.
void LoadLetterhead(const Services& services, QDialog* editor,
                    std::initializer_list<QWidget*> waiting,
                    std::function<void(const Letterhead&)> fill);
// Reads the record afresh and writes it with `change` made (on the register worker, in
// one go), so the lines the other editor keeps stay as stored; then `finished(true)`. A
// failure is told to the operator, then `finished(false)`. `change` runs on the worker's
// thread: it holds values only.
void StoreLetterhead(const Services& services, QDialog* editor,
                     std::function<void(Letterhead&)> change, std::function<void(bool)> finished);

} // namespace ori9
