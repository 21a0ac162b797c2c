#include "services/messages.h"

#include "core/message_texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace ori9 {

namespace {

QString TitleOrDefault(const QString& title) {
    return title.isEmpty() ? QString::fromLatin1(messages::kProgramTitle) : title;
}

} // namespace

void BoxMessages::Inform(const QString& text, const QString& title) {
    QMessageBox::information(m_parent, TitleOrDefault(title), text, QMessageBox::Ok);
}

Messages::Answer BoxMessages::RetryCancel(const QString& text, const QString& title) {
    const auto button =
        QMessageBox::warning(m_parent, TitleOrDefault(title), text,
                             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return button == QMessageBox::Retry ? Answer::Retry : Answer::Cancel;
}

Messages::Answer BoxMessages::YesNo(const QString& text, const QString& title) {
    const auto button = QMessageBox::question(m_parent, TitleOrDefault(title), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Messages::Answer BoxMessages::ExitQuestion() {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(messages::kProgramTitle),
                    QString::fromLatin1(messages::kExitQuestion), QMessageBox::NoButton, m_parent);
    QPushButton* yes = box.addButton(QStringLiteral("YES"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("NO"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

} // namespace ori9
