#pragma once

#include "services/printouts.h"

namespace ori9 {

class Messages;

// The real printouts: the platform's print dialog, Qt's print preview and a PDF file.
class DialogPrintouts final : public Printouts {
  public:
    // `messages` tells why a print to file was refused.
    explicit DialogPrintouts(Messages& messages) : m_messages(messages) {}

    bool Print(QWidget* parent, const Routine& routine, const QString& fileName) override;
    bool PrintWithoutDialog(QWidget* parent, const Routine& routine) override;
    void Preview(QWidget* parent, const Routine& routine) override;
    Outcome ExportPdf(QWidget* parent, const Routine& routine, const QString& fileName) override;

  private:
    Messages& m_messages;
};

} // namespace ori9
