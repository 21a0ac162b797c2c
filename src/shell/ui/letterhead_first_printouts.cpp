/*
 * Wraps another Printouts so that printing and PDF export first check the client register's
 * letterhead. Print, PrintWithoutDialog and ExportPdf each run MayGoWithoutLetterhead first. That
 * check stops the printout when the letterhead cannot be read and the operator declines. Next,
 * OfferToFillIn asks, at most once in this object's life, whether to fill in an empty letterhead.
 * Only after both does the request go on to the wrapped printouts. Preview passes straight
 * through.
 */
#include "shell/ui/letterhead_first_printouts.h"

#include "core/message_texts.h"
#include "records/letterhead.h"

#include <utility>

namespace ori9 {

LetterheadFirstPrintouts::LetterheadFirstPrintouts(Printouts& printouts, Messages& messages,
                                                   RegisterWorker& clients, FillIn fillIn)
    : m_printouts(printouts), m_messages(messages), m_clients(clients),
      m_fillIn(std::move(fillIn)) {}

bool LetterheadFirstPrintouts::Print(QWidget* parent, const Routine& routine,
                                     const QString& fileName) {
    // A refusal stops the printout before the fill-in offer or the wrapped printer is reached;
    // false tells the caller nothing was printed.
    if (!MayGoWithoutLetterhead()) {
        return false;
    }
    OfferToFillIn(parent);
    return m_printouts.Print(parent, routine, fileName);
}

bool LetterheadFirstPrintouts::PrintWithoutDialog(QWidget* parent, const Routine& routine) {
    if (!MayGoWithoutLetterhead()) {
        return false;
    }
    OfferToFillIn(parent);
    return m_printouts.PrintWithoutDialog(parent, routine);
}

void LetterheadFirstPrintouts::Preview(QWidget* parent, const Routine& routine) {
    // No checks here: a preview shows the letterhead as it is and does not use up the one offer.
    m_printouts.Preview(parent, routine);
}

Outcome LetterheadFirstPrintouts::ExportPdf(QWidget* parent, const Routine& routine,
                                            const QString& fileName) {
    if (!MayGoWithoutLetterhead()) {
        // When the operator declines to export without a readable letterhead, the result is
        // Cancelled.
        return Outcome::Cancelled;
    }
    OfferToFillIn(parent);
    return m_printouts.ExportPdf(parent, routine, fileName);
}

bool LetterheadFirstPrintouts::MayGoWithoutLetterhead() {
    // Without a client register there is no letterhead to check, so the printout goes ahead.
    if (m_clients.Unavailable()) {
        return true;
    }
    const QString problem = m_clients.LetterheadProblem();
    if (problem.isEmpty()) {
        return true;
    }
    // The problem text goes into the question. Only Yes lets the printout go without the
    // letterhead; any other answer stops it.
    return m_messages.YesNo(QString::fromLatin1(messages::kPrintWithoutLetterhead).arg(problem),
                            QString::fromLatin1(messages::kEmptyLetterheadTitle)) ==
           Messages::Answer::Yes;
}

void LetterheadFirstPrintouts::OfferToFillIn(QWidget* parent) {
    // Once the offer has been made, later printouts skip reading the letterhead at all.
    if (m_offered) {
        return;
    }
    // Without a client register there is no letterhead to fill in; one that cannot be
    // read was told of already.
    if (m_clients.Unavailable() || !m_clients.LetterheadProblem().isEmpty() ||
        !LetterheadIsEmpty(m_clients.letterhead().Read())) {
        return;
    }
    // Set before asking, so a No also counts and the question is never repeated. A letterhead that
    // is already filled in never sets the flag.
    m_offered = true;
    const auto answer = m_messages.YesNo(QString::fromLatin1(messages::kEmptyLetterhead),
                                         QString::fromLatin1(messages::kEmptyLetterheadTitle));
    if (answer == Messages::Answer::Yes) {
        // The editor runs within this call, before the wrapped printout starts.
        m_fillIn(parent);
    }
}

} // namespace ori9
