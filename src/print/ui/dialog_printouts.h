#pragma once

#include "services/printouts.h"

namespace ori9 {

// The real printouts: the platform's print dialog, Qt's print preview and a PDF file.
class DialogPrintouts final : public Printouts {
  public:
    bool Print(QWidget* parent, const Routine& routine, const QString& fileName) override;
    bool PrintWithoutDialog(QWidget* parent, const Routine& routine) override;
    void Preview(QWidget* parent, const Routine& routine) override;
    Outcome ExportPdf(QWidget* parent, const Routine& routine, const QString& fileName) override;
};

} // namespace ori9
