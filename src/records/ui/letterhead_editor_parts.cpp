#include "records/ui/letterhead_editor_parts.h"

#include "core/message_texts.h"
#include "records/letterhead.h"
#include "store/client_store.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

QLineEdit* LetterheadLineBox(const char* name, const std::string& line) {
    auto* box = new QLineEdit(Shown(line, Language::English));
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    box->setMinimumWidth(420);
    return box;
}

QPushButton* LetterheadEditorButton(const char* caption, const char* name) {
    auto* button = new QPushButton(Latin(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QVBoxLayout* LetterheadEditorLayout(QDialog* editor, const char* heading,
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

bool StoreLetterhead(const Services& services, const std::function<void(Letterhead&)>& change) {
    try {
        Letterhead letterhead = services.stores.Get().clients->Read();
        change(letterhead);
        services.stores.Get().clients->WriteLetterhead(letterhead);
        return true;
    } catch (const IoError& error) {
        services.messages.Inform(Latin(messages::kStoreFailed) + Latin(error.what()));
        return false;
    }
}

} // namespace ori9
