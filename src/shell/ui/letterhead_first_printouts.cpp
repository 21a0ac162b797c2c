#include "shell/ui/letterhead_first_printouts.h"

#include "core/message_texts.h"
#include "records/letterhead.h"

#include <utility>

namespace ori9 {

LetterheadFirstPrintouts::LetterheadFirstPrintouts(Printouts& printouts, Messages& messages,
                                                   StoresOnDemand& stores, FillIn fillIn)
    : m_printouts(printouts), m_messages(messages), m_stores(stores), m_fillIn(std::move(fillIn)) {}

bool LetterheadFirstPrintouts::Print(QWidget* parent, const Routine& routine,
                                     const QString& fileName) {
    OfferToFillIn(parent);
    return m_printouts.Print(parent, routine, fileName);
}

bool LetterheadFirstPrintouts::PrintWithoutDialog(QWidget* parent, const Routine& routine) {
    OfferToFillIn(parent);
    return m_printouts.PrintWithoutDialog(parent, routine);
}

void LetterheadFirstPrintouts::Preview(QWidget* parent, const Routine& routine) {
    m_printouts.Preview(parent, routine);
}

Outcome LetterheadFirstPrintouts::ExportPdf(QWidget* parent, const Routine& routine,
                                            const QString& fileName) {
    OfferToFillIn(parent);
    return m_printouts.ExportPdf(parent, routine, fileName);
}

void LetterheadFirstPrintouts::OfferToFillIn(QWidget* parent) {
    if (m_offered) {
        return;
    }
    const Stores& stores = m_stores.Get();
    // Without a client store there is no letterhead to fill in.
    if (!stores.clients || !LetterheadIsEmpty(stores.clients->Read())) {
        return;
    }
    m_offered = true;
    const auto answer = m_messages.YesNo(QString::fromLatin1(messages::kEmptyLetterhead),
                                         QString::fromLatin1(messages::kEmptyLetterheadTitle));
    if (answer == Messages::Answer::Yes) {
        m_fillIn(parent);
    }
}

} // namespace ori9
