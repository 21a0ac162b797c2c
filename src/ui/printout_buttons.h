#pragma once

#include "services/services.h"

#include <functional>

class QPushButton;
class QWidget;

namespace ori9 {

// A screen's Print, Preview and PDF buttons: each press runs the printout `routine()`
// gives on the printer (through the print dialog), in the preview or into a PDF file;
// a PDF that cannot be written is told in a message.
void ConnectPrintoutButtons(QWidget* screen, const Services& services, QPushButton* print,
                            QPushButton* preview, QPushButton* pdf,
                            std::function<Printouts::Routine()> routine);

} // namespace ori9
