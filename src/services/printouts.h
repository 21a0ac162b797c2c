#pragma once

#include "core/result.h"

#include <QString>

#include <functional>

class QWidget;

namespace ori9 {

class PrintDevice;

// Where a printout goes: the printer through the print dialog, the print preview, or a
// PDF file the user names. Every printout is one routine that prints on a PrintDevice;
// tests replace this service and run the routine on a recording device.
class Printouts {
  public:
    using Routine = std::function<void(PrintDevice&)>;

    virtual ~Printouts() = default;
    // `fileName` names the printout after the client and the sheet ("SURESH GUPTA - Daily
    // predictions.pdf"): the file a print to file or a PDF starts as, in the user's
    // documents folder.
    // False when the user cancels the print dialog: nothing is printed.
    virtual bool Print(QWidget* parent, const Routine& routine, const QString& fileName = {}) = 0;
    // On the default printer without the print dialog (letters printed in a run). False
    // when there is no printer: nothing is printed.
    virtual bool PrintWithoutDialog(QWidget* parent, const Routine& routine) = 0;
    virtual void Preview(QWidget* parent, const Routine& routine) = 0;
    // Asks for the file and writes it; Cancelled when the user calls the file dialog off.
    // Throws IoError when the file cannot be written.
    virtual Outcome ExportPdf(QWidget* parent, const Routine& routine,
                              const QString& fileName = {}) = 0;
};

} // namespace ori9
