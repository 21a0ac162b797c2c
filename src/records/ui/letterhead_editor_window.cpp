#include "records/ui/letterhead_editor_window.h"

#include "core/message_texts.h"
#include "records/letterhead.h"
#include "services/register_worker.h"
#include "store/client_register.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

struct EditedLine {
    std::string Letterhead::*field;
    const char* caption; // shown above the box, or nullptr
};

// What tells the two editors apart.
struct EditorKind {
    const char* objectName;
    const char* title;
    const char* heading;
    const char* saveCaption;
    const char* mainMenuCaption;
    std::vector<EditedLine> lines;
    bool controlKeys; // Ctrl+S and Ctrl+M mirror the buttons
};

const EditorKind& KindOf(LetterheadLines lines) {
    static const EditorKind header{
        "Form10",
        "Header - Enter 3 Lines about your Company's Name & Address",
        "Enter Three Lines of Header",
        "&Save",
        "&Main Menu",
        {{&Letterhead::header, nullptr},
         {&Letterhead::h1, nullptr},
         {&Letterhead::h2, nullptr},
         // The fourth line is printed in the greeting letters and shown above the client list.
         {&Letterhead::h3, "Fourth line (phone, e-mail) for letters"}},
        true};
    static const EditorKind footer{
        "Form11", "Footer",    "Enter Two Lines of  Footer",
        "Save",   "Main Menu", {{&Letterhead::f1, nullptr}, {&Letterhead::f2, nullptr}},
        false};
    return lines == LetterheadLines::Header ? header : footer;
}

QLineEdit* LineBox(const QString& name, const std::string& line) {
    auto* box = new QLineEdit(QString::fromStdString(line)); // UTF-8, any script
    box->setObjectName(name);
    box->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    box->setMinimumWidth(420);
    return box;
}

} // namespace

LetterheadEditorWindow::LetterheadEditorWindow(Services services, LetterheadLines lines,
                                               QWidget* parent)
    : QDialog(parent), m_services(services) {
    const EditorKind& kind = KindOf(lines);
    setObjectName(QString::fromLatin1(kind.objectName));
    setWindowTitle(Latin(kind.title));
    QList<QWidget*> shown;
    QList<QLabel*> captions;
    for (const EditedLine& line : kind.lines) {
        QLineEdit* box = LineBox(QStringLiteral("Text%1").arg(m_boxes.size() + 1), std::string());
        m_boxes.emplace_back(line.field, box);
        if (line.caption) {
            auto* caption = new QLabel(Latin(line.caption));
            caption->setBuddy(box);
            shown << caption;
        }
        shown << box;
    }
    m_saveButton = NamedButton(Latin(kind.saveCaption), "saveButton");
    m_mainMenuButton = NamedButton(Latin(kind.mainMenuCaption), "mainMenuButton");

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(Latin(kind.heading));
    heading->setFont(CaptionFont(10, true));
    layout->addWidget(heading);
    for (QWidget* widget : shown) {
        layout->addWidget(widget);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(m_saveButton);
    row->addWidget(m_mainMenuButton);
    layout->addLayout(row);

    connect(m_saveButton, &QPushButton::clicked, this, &LetterheadEditorWindow::Save);
    connect(m_mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    if (kind.controlKeys) {
        auto* keys = new ControlKeys(this);
        keys->Add(Qt::Key_S, [this] { Save(); });
        keys->Add(Qt::Key_M, [this] { reject(); });
        keys->Install();
    }
    Load();
}

// The lines arrive from the register worker; the boxes and Save wait, disabled, until then.
void LetterheadEditorWindow::Load() {
    SetWaiting(true);
    QPointer<LetterheadEditorWindow> self(this);
    Messages& messages = m_services.messages;
    m_services.clients.Ask(
        this, [](ClientRegister& reg) { return reg.Read(); },
        [self](const Letterhead& letterhead) {
            if (!self) {
                return;
            }
            for (const auto& [field, box] : self->m_boxes) {
                box->setText(QString::fromStdString(letterhead.*field));
            }
            self->SetWaiting(false);
        },
        [self, &messages](const QString& why) {
            if (self) {
                self->SetWaiting(false);
            }
            messages.Inform(Latin(messages::kNoClientStore) + why);
        });
}

void LetterheadEditorWindow::SetWaiting(bool waiting) {
    for (const auto& entry : m_boxes) {
        entry.second->setEnabled(!waiting);
    }
    m_saveButton->setEnabled(!waiting);
}

// Reads the record afresh and writes it with this editor's lines (on the register worker,
// in one go), so the lines the other editor keeps stay as stored.
void LetterheadEditorWindow::Save() {
    if (!m_saveButton->isEnabled()) {
        return; // the lines are still being read, or the save is on its way
    }
    m_saveButton->setEnabled(false);
    std::vector<std::pair<std::string Letterhead::*, std::string>> typed;
    for (const auto& [field, box] : m_boxes) {
        typed.emplace_back(field, box->text().toStdString()); // kept in any script
    }
    QPointer<LetterheadEditorWindow> self(this);
    Messages& messages = m_services.messages;
    RegisterWorker& worker = m_services.clients;
    worker.Ask(
        this,
        [typed = std::move(typed)](ClientRegister& reg) {
            Letterhead letterhead = reg.Read();
            for (const auto& [field, line] : typed) {
                letterhead.*field = line;
            }
            reg.WriteLetterhead(letterhead);
        },
        [self, &worker] {
            worker.RefreshShared(); // printouts read the new lines from now on
            if (self) {
                self->accept();
            }
        },
        [self, &messages](const QString& why) {
            messages.Inform(Latin(messages::kStoreFailed) + why);
            if (self) {
                self->m_saveButton->setEnabled(true);
            }
        });
}

} // namespace ori9
