/*
 * Dialog for the letterhead's two footer lines. The constructor builds the boxes from the shared
 * letterhead editor parts and starts an asynchronous read that fills them; Save hands the typed
 * lines to the register worker, which merges them into a freshly read record. The save button
 * doubles as a guard: it stays disabled while the lines load and while a save is on its way, and
 * Save does nothing while it is off.
 */
#include "records/ui/footer_editor_window.h"

#include "records/ui/letterhead_editor_parts.h"

#include "records/letterhead.h"
#include "ui/fonts.h"

#include <QLineEdit>
#include <QPushButton>

namespace ori9 {

FooterEditorWindow::FooterEditorWindow(Services services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Footer"));
    Text1 = LetterheadLineBox("Text1", {});
    Text2 = LetterheadLineBox("Text2", {});
    saveButton = LetterheadEditorButton("Save", "saveButton");
    mainMenuButton = LetterheadEditorButton("Main Menu", "mainMenuButton");
    LetterheadEditorLayout(this, "Enter Two Lines of  Footer", {Text1, Text2},
                           {saveButton, mainMenuButton});

    connect(saveButton, &QPushButton::clicked, this, &FooterEditorWindow::Save);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes start empty; Text1, Text2 and Save stay disabled until the read arrives or fails.
    LoadLetterhead(m_services, this, {Text1, Text2, saveButton},
                   [this](const Letterhead& letterhead) {
                       Text1->setText(Shown(letterhead.f1, Language::English));
                       Text2->setText(Shown(letterhead.f2, Language::English));
                   });
}

void FooterEditorWindow::Save() {
    if (!saveButton->isEnabled()) {
        return;
    }
    saveButton->setEnabled(false);
    StoreLetterhead(
        m_services, this,
        [f1 = TypedBytes(Text1->text()), f2 = TypedBytes(Text2->text())](Letterhead& letterhead) {
            letterhead.f1 = f1;
            letterhead.f2 = f2;
        },
        [this](bool stored) {
            if (stored) {
                accept();
            } else {
                saveButton->setEnabled(true);
            }
        });
}

} // namespace ori9
