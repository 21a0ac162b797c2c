/*
 * Shows the passphrase dialogs with the typing hidden, over the parent set last, or over no
 * parent. AskCurrent uses a plain Qt input dialog, and AskNew builds one with a wrapped label
 * above two hidden fields. Cancelling either one gives no value, so a cancel can be told apart
 * from an empty passphrase.
 */
#include "services/passphrases.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ori9 {

namespace {

const QString kTitle = QStringLiteral("ORI-9 Numerology");

QLineEdit* HiddenField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

std::optional<QString> DialogPassphrases::AskCurrent(const QString& text) {
    bool accepted = false;
    const QString typed =
        QInputDialog::getText(m_parent, kTitle, text, QLineEdit::Password, QString(), &accepted);
    // Cancel or closing the dialog gives nothing; OK with an empty field gives an empty string.
    if (!accepted) {
        return std::nullopt;
    }
    return typed;
}

std::optional<Passphrases::NewPassphrase> DialogPassphrases::AskNew(const QString& text) {
    QDialog dialog(m_parent);
    dialog.setWindowTitle(kTitle);
    auto* first = HiddenField(&dialog, QStringLiteral("passphraseField"));
    auto* second = HiddenField(&dialog, QStringLiteral("passphraseAgainField"));
    // The form, the label and the buttons take the dialog as their parent through its layout, and
    // go with it.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&New passphrase"), first);
    form->addRow(QStringLiteral("&Type it again"), second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Both texts go back as typed, even when they differ or are empty; nothing here compares them.
    return NewPassphrase{first->text(), second->text()};
}

} // namespace ori9
