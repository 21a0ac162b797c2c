/*
 * Dialog for the letterhead's header lines HEADER, H1, H2 and H3, built from the shared letterhead
 * editor parts. The constructor lays out four boxes, wires the buttons and Ctrl+S / Ctrl+M, then
 * asks the register worker for the stored lines. Save sends the four typed lines to the worker,
 * which merges them into a freshly read record so the footer lines stay as stored; the dialog
 * closes only when that write succeeds.
 */
#include "records/ui/header_editor_window.h"

#include "records/ui/letterhead_editor_parts.h"

#include "records/letterhead.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ori9 {

HeaderEditorWindow::HeaderEditorWindow(Services services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Header - Enter 3 Lines about your Company's Name & Address"));
    Text1 = LetterheadLineBox("Text1", {});
    Text2 = LetterheadLineBox("Text2", {});
    Text3 = LetterheadLineBox("Text3", {});
    Text4 = LetterheadLineBox("Text4", {});
    // The fourth line is printed in the greeting letters and shown above the client list.
    auto* fourthCaption = new QLabel(QStringLiteral("Fourth line (phone, e-mail) for letters"));
    fourthCaption->setBuddy(Text4);
    saveButton = LetterheadEditorButton("&Save", "saveButton");
    mainMenuButton = LetterheadEditorButton("&Main Menu", "mainMenuButton");
    LetterheadEditorLayout(this, "Enter Three Lines of Header",
                           {Text1, Text2, Text3, fourthCaption, Text4},
                           {saveButton, mainMenuButton});

    connect(saveButton, &QPushButton::clicked, this, &HeaderEditorWindow::Save);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+S runs the same guarded Save as the button, so a press while loading or saving is
    // ignored; Ctrl+M closes the dialog as Main Menu does.
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_S, [this] { Save(); });
    keys->Add(Qt::Key_M, [this] { reject(); });
    keys->Install();
    LoadLetterhead(m_services, this, {Text1, Text2, Text3, Text4, saveButton},
                   [this](const Letterhead& letterhead) {
                       Text1->setText(Shown(letterhead.header, Language::English));
                       Text2->setText(Shown(letterhead.h1, Language::English));
                       Text3->setText(Shown(letterhead.h2, Language::English));
                       Text4->setText(Shown(letterhead.h3, Language::English));
                   });
}

void HeaderEditorWindow::Save() {
    if (!saveButton->isEnabled()) {
        return; // the lines are still being read, or the save is on its way
    }
    // Disabled before the request so a second click or Ctrl+S cannot send a second write; it is
    // enabled again only if the store fails.
    saveButton->setEnabled(false);
    StoreLetterhead(
        m_services, this,
        [header = TypedBytes(Text1->text()), h1 = TypedBytes(Text2->text()),
         h2 = TypedBytes(Text3->text()), h3 = TypedBytes(Text4->text())](Letterhead& letterhead) {
            letterhead.header = header;
            letterhead.h1 = h1;
            letterhead.h2 = h2;
            letterhead.h3 = h3;
        },
        [this](bool stored) {
            // By the time this runs, StoreLetterhead has already refreshed the shared letterhead,
            // so closing here leaves printouts reading the new lines.
            if (stored) {
                accept();
            } else {
                saveButton->setEnabled(true);
            }
        });
}

} // namespace ori9
