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
    const Letterhead letterhead = m_services.stores.Get().clients->Read();
    Text1 = LetterheadLineBox("Text1", letterhead.header);
    Text2 = LetterheadLineBox("Text2", letterhead.h1);
    Text3 = LetterheadLineBox("Text3", letterhead.h2);
    Text4 = LetterheadLineBox("Text4", letterhead.h3);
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
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_S, [this] { Save(); });
    keys->Add(Qt::Key_M, [this] { reject(); });
    keys->Install();
}

void HeaderEditorWindow::Save() {
    const bool stored = StoreLetterhead(m_services, [this](Letterhead& letterhead) {
        letterhead.header = TypedBytes(Text1->text());
        letterhead.h1 = TypedBytes(Text2->text());
        letterhead.h2 = TypedBytes(Text3->text());
        letterhead.h3 = TypedBytes(Text4->text());
    });
    if (stored) {
        accept();
    }
}

} // namespace ori9
