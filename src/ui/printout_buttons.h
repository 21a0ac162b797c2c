#pragma once

#include "services/services.h"

#include <functional>

class QPushButton;
class QWidget;

namespace ori9 {

// A screen's Print, Preview and PDF buttons: each press runs the printout `routine()`
// gives on the printer (through the print dialog), in the preview or into a PDF file;
// a PDF that cannot be written is told in a message. `fileName()` names the file a PDF or
// a print to file proposes (PrintoutFileName).
void ConnectPrintoutButtons(QWidget* screen, const Services& services, QPushButton* print,
                            QPushButton* preview, QPushButton* pdf,
                            std::function<Printouts::Routine()> routine,
                            std::function<QString()> fileName = nullptr);

} // namespace ori9
