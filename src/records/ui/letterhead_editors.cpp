/*
 * Header and footer dialogs that read and write the client store directly, on the calling thread.
 * Each constructor reads the letterhead once and builds its boxes already filled; each Save runs
 * StoreLetterhead, which rereads the record, applies the dialog's lines and writes it back, and
 * the dialog closes only when that succeeds. The header dialog here edits HEADER, H1 and H2 only,
 * so H3 and the footer lines keep their stored values.
 */
#include "records/ui/letterhead_editors.h"

#include "core/message_texts.h"
#include "records/letterhead.h"
#include "store/client_store.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

QLineEdit* LineBox(const char* name, const std::string& line) {
    auto* box = new QLineEdit(Shown(line, Language::English));
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    box->setMinimumWidth(420);
    return box;
}

QPushButton* EditorButton(const char* caption, const char* name) {
    auto* button = new QPushButton(Latin(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QVBoxLayout* EditorLayout(QDialog* editor, const char* heading,
                          std::initializer_list<QWidget*> boxes,
                          std::initializer_list<QPushButton*> buttons) {
    auto* layout = new QVBoxLayout(editor);
    auto* label = new QLabel(Latin(heading));
    label->setFont(CaptionFont(10, true));
    layout->addWidget(label);
    for (QWidget* box : boxes) {
        layout->addWidget(box);
    }
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    layout->addLayout(row);
    return layout;
}

// Reads the record afresh and writes it with `change` made, so the lines another editor
// keeps stay as stored. True when it was stored.
template <class Change> bool StoreLetterhead(const Services& services, const Change& change) {
    // The read, the change and the write all sit inside the try, so a StoreError from any of the
    // three is told to the operator and the result is false.
    try {
        Letterhead letterhead = services.stores.clients->Read();
        // The change runs between the read and the write, so only the fields it sets differ from
        // the stored record.
        change(letterhead);
        services.stores.clients->WriteLetterhead(letterhead);
        return true;
    } catch (const StoreError& error) {
        services.messages.Inform(Latin(messages::kStoreFailed) + Latin(error.what()));
        return false;
    }
}

} // namespace

HeaderEditorWindow::HeaderEditorWindow(Services services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Header - Enter 3 Lines about your Company's Name & Address"));
    // Read synchronously while the dialog is built, so the boxes start filled and nothing waits
    // disabled.
    const Letterhead letterhead = m_services.stores.clients->Read();
    Text1 = LineBox("Text1", letterhead.header);
    Text2 = LineBox("Text2", letterhead.h1);
    Text3 = LineBox("Text3", letterhead.h2);
    saveButton = EditorButton("&Save", "saveButton");
    mainMenuButton = EditorButton("&Main Menu", "mainMenuButton");
    EditorLayout(this, "Enter Three Lines of Header", {Text1, Text2, Text3},
                 {saveButton, mainMenuButton});

    connect(saveButton, &QPushButton::clicked, this, &HeaderEditorWindow::Save);
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+S saves and Ctrl+M closes, as the buttons do; the footer dialog here binds no keys.
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_S, [this] { Save(); });
    keys->Add(Qt::Key_M, [this] { reject(); });
    keys->Install();
}

void HeaderEditorWindow::Save() {
    const bool stored = StoreLetterhead(m_services, [this](Letterhead& letterhead) {
        // The lambda runs inside StoreLetterhead on this same thread, so it may read the boxes
        // directly.
        letterhead.header = TypedBytes(Text1->text());
        letterhead.h1 = TypedBytes(Text2->text());
        letterhead.h2 = TypedBytes(Text3->text());
    });
    // On failure the dialog stays open with the typed lines, and Save can be pressed again.
    if (stored) {
        accept();
    }
}

FooterEditorWindow::FooterEditorWindow(Services services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Footer"));
    // The same synchronous read as the header dialog; only F1 and F2 are shown.
    const Letterhead letterhead = m_services.stores.clients->Read();
    Text1 = LineBox("Text1", letterhead.f1);
    Text2 = LineBox("Text2", letterhead.f2);
    saveButton = EditorButton("Save", "saveButton");
    mainMenuButton = EditorButton("Main Menu", "mainMenuButton");
    EditorLayout(this, "Enter Two Lines of  Footer", {Text1, Text2}, {saveButton, mainMenuButton});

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
