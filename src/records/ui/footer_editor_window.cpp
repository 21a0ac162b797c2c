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
    const Letterhead letterhead = m_services.stores.Get().clients->Read();
    Text1 = LetterheadLineBox("Text1", letterhead.f1);
    Text2 = LetterheadLineBox("Text2", letterhead.f2);
    saveButton = LetterheadEditorButton("Save", "saveButton");
    mainMenuButton = LetterheadEditorButton("Main Menu", "mainMenuButton");
    LetterheadEditorLayout(this, "Enter Two Lines of  Footer", {Text1, Text2},
                           {saveButton, mainMenuButton});

    connect(saveButton, &QPushButton::clicked, this, &FooterEditorWindow::Save);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FooterEditorWindow::Save() {
    const bool stored = StoreLetterhead(m_services, [this](Letterhead& letterhead) {
        letterhead.f1 = TypedBytes(Text1->text());
        letterhead.f2 = TypedBytes(Text2->text());
    });
    if (stored) {
        accept();
    }
}

} // namespace ori9
