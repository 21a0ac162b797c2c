#include "services/messages.h"

#include "core/message_texts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace ori9 {

namespace {

QString TitleOrDefault(const QString& title) {
    return title.isEmpty() ? QString::fromLatin1(messages::kProgramTitle) : title;
}

// A message box is as wide as its text, and the window manager cuts a title that is
// wider ("ORI-9 Num..." over "Record Saved"). A short text keeps room for the whole title
// beside the frame's icon and buttons (the box's own icon stands beside the text). A
// longer text is left to the box, which wraps it and grows to hold it: a minimum width
// on the text would stand in for the text's own width and cut it.
void MakeRoomForTitle(QMessageBox& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text) {
        return;
    }
    const QFontMetrics metrics(text->font());
    int textWidth = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n'))) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    }
    const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
    const int frameControls = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (textWidth < titleWidth + frameControls) {
        text->setMinimumWidth(titleWidth + frameControls);
    }
}

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, TitleOrDefault(title), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    MakeRoomForTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void BoxMessages::Inform(const QString& text, const QString& title) {
    Show(m_parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

Messages::Answer BoxMessages::RetryCancel(const QString& text, const QString& title) {
    const auto button = Show(m_parent, QMessageBox::Warning, title, text,
                             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return button == QMessageBox::Retry ? Answer::Retry : Answer::Cancel;
}

Messages::Answer BoxMessages::YesNo(const QString& text, const QString& title) {
    // Yes changes or stores something (a name, a record, a file): Enter and Esc answer No.
    const auto button = Show(m_parent, QMessageBox::Question, title, text,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Messages::Answer BoxMessages::ExitQuestion() {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(messages::kProgramTitle),
                    QString::fromLatin1(messages::kExitQuestion), QMessageBox::NoButton, m_parent);
    // Alt+Y and Alt+N answer; Enter and Esc stay with NO, the safe answer.
    QPushButton* yes = box.addButton(QStringLiteral("&YES"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&NO"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    MakeRoomForTitle(box);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

} // namespace ori9
