/*
 * Widget builders and the asynchronous load and store that the header and footer dialogs share.
 * LoadLetterhead disables the dialog's waiting widgets, then fills and re-enables them when the
 * register worker's read returns; StoreLetterhead runs a read-change-write of the whole record on
 * the worker and reports the outcome through a callback. Both hand the dialog to the worker's Ask
 * together with a success and a failure handler.
 */
#include "records/ui/letterhead_editor_parts.h"

#include "core/message_texts.h"
#include "records/letterhead.h"
#include "store/client_register.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace ori9 {

QLineEdit* LetterheadLineBox(const char* name, const std::string& line) {
    // The stored line is shown through the English conversion; both editors pass an empty line and
    // fill the box once the read arrives.
    auto* box = new QLineEdit(Shown(line, Language::English));
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    box->setMinimumWidth(420);
    return box;
}

QPushButton* LetterheadEditorButton(const char* caption, const char* name) {
    auto* button = new QPushButton(Latin(caption));
    button->setObjectName(QString::fromLatin1(name));
    // Turned off so these buttons do not become the dialog's default button that Enter presses.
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

void LoadLetterhead(const Services& services, QDialog* editor,
                    std::initializer_list<QWidget*> waiting,
                    std::function<void(const Letterhead&)> fill) {
    // Guarded pointers, so a widget deleted before the read returns is skipped rather than
    // touched.
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* widget : waiting) {
        widget->setEnabled(false);
        widgets.emplace_back(widget);
    }
    const auto enable = [widgets] {
        for (const QPointer<QWidget>& widget : widgets) {
            if (widget) {
                widget->setEnabled(true);
            }
        }
    };
    Messages& messages = services.messages;
    services.clients.Ask(
        editor, [](ClientRegister& reg) { return reg.Read(); },
        [fill = std::move(fill), enable](const Letterhead& letterhead) {
            fill(letterhead);
            enable();
        },
        [&messages, enable](const QString& why) {
            enable();
            messages.Inform(Latin(messages::kNoClientStore) + why);
        });
}

void StoreLetterhead(const Services& services, QDialog* editor,
                     std::function<void(Letterhead&)> change, std::function<void(bool)> finished) {
    Messages& messages = services.messages;
    RegisterWorker& worker = services.clients;
    services.clients.Ask(
        editor,
        [change = std::move(change)](ClientRegister& reg) {
            Letterhead letterhead = reg.Read();
            change(letterhead);
            reg.WriteLetterhead(letterhead);
        },
        [&worker, finished] {
            // Refreshed before finished(true), so the shared copy is already new when the editor
            // closes.
            worker.RefreshShared(); // printouts read the new lines from now on
            finished(true);
        },
        [&messages, finished](const QString& why) {
            messages.Inform(Latin(messages::kStoreFailed) + why);
            finished(false);
        });
}

} // namespace ori9
