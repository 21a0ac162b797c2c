/*
 * Builds the Help menu's about dialog: three centred labels stacked over a single OK button, with
 * the caller's header line in small type, the program name large and bold, and the description
 * beneath it.
 */
#include "shell/ui/about_box.h"

#include "ui/fonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ori9 {

QString AboutBox::Description() {
    return QStringLiteral(
        "Day-to-day predictions from a name and a date of birth, in English and Hindi.");
}

AboutBox::AboutBox(const QString& header, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About ORI-9 Numerology"));

    auto* headerLine = new QLabel(header);
    headerLine->setFont(CaptionFont(10));
    auto* name = new QLabel(ProgramName());
    name->setFont(CaptionFont(16, true));
    auto* description = new QLabel(Description());
    description->setFont(CaptionFont(10));
    description->setWordWrap(true);
    // Only the description wraps, so the minimum width of 540 set at the end is what gives its
    // wrapped lines their room.
    for (QLabel* label : {headerLine, name, description}) {
        label->setAlignment(Qt::AlignCenter);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headerLine);
    layout->addSpacing(8);
    layout->addWidget(name);
    layout->addWidget(description);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(540);
}

} // namespace ori9
