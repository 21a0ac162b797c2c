#pragma once

#include "services/messages.h"
#include "services/printouts.h"
#include "services/register_worker.h"

#include <functional>

namespace ori9 {

// The printouts of the program, which the first time something is printed (or saved as a
// PDF) while the letterhead is still empty offer to fill it in first: Yes opens the
// letterhead editor, No prints as it is. Asked once a run; the preview only shows. A
// letterhead that cannot be read is told before every printout, which goes without it
// only when the operator says so.
class LetterheadFirstPrintouts final : public Printouts {
  public:
    using FillIn = std::function<void(QWidget* parent)>;

    LetterheadFirstPrintouts(Printouts& printouts, Messages& messages, RegisterWorker& clients,
                             FillIn fillIn);

    bool Print(QWidget* parent, const Routine& routine, const QString& fileName) override;
    bool PrintWithoutDialog(QWidget* parent, const Routine& routine) override;
    void Preview(QWidget* parent, const Routine& routine) override;
    Outcome ExportPdf(QWidget* parent, const Routine& routine, const QString& fileName) override;

  private:
    bool MayGoWithoutLetterhead();
    void OfferToFillIn(QWidget* parent);

    Printouts& m_printouts;
    Messages& m_messages;
    RegisterWorker& m_clients;
    FillIn m_fillIn;
    bool m_offered = false;
};

} // namespace ori9
