#include "reports/ui/report_window.h"

#include "core/safe_file_writer.h"
#include "reports/screen_report.h"
#include "ui/fonts.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

ReportWindow::ReportWindow(const ScreenReport& report, const QString& whose, Messages& messages,
                           QWidget* parent)
    : QDialog(parent), m_messages(messages) {
    setObjectName(QStringLiteral("Form17"));
    const QString caption = QString::fromStdString(report.caption);
    setWindowTitle(whose.isEmpty() ? caption : caption + QStringLiteral(" \u2014 ") + whose);
    resize(780, 540);

    List1 = new QListWidget(this);
    List1->setFont(TextFont(report.language, ScreenListPoints(report.language)));
    List1->setUniformItemSizes(true); // a year of daily readings is many thousand lines
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(report.lines.size()));
    for (const std::string& line : report.lines) {
        lines << Shown(line, report.language);
    }
    List1->addItems(lines);
    // Nothing is picked until the user picks: the list does not take the focus on opening
    // (a focused list marks its first row, which is blank), the Main Menu button does.
    List1->setCurrentRow(-1, QItemSelectionModel::Clear);

    mainMenuButton = new QPushButton(QStringLiteral("&Main Menu"), this);
    printButton = new QPushButton(QStringLiteral("&Print"), this);
    printButton->setEnabled(false);
    printToFileButton = new QPushButton(QStringLiteral("Print to &File"), this);
    mainMenuButton->setFocus();
    for (QPushButton* button : {mainMenuButton, printButton, printToFileButton}) {
        button->setFont(CaptionFont(9, true));
        button->setAutoDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mainMenuButton);
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(printToFileButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(List1);
    page->addLayout(buttons);

    chooseFile = [this]() -> std::optional<QString> {
        QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Print to File"), QString(),
                                         QStringLiteral("Text files (*.txt);;All files (*)"));
        // Qt answers a cancelled dialog with an empty name.
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return path;
    };
    connect(mainMenuButton, &QPushButton::clicked, this, [this] {
        emit mainMenuRequested();
        accept();
    });
    connect(printToFileButton, &QPushButton::clicked, this, &ReportWindow::PrintToFile);
}

QStringList ReportWindow::ShownLines() const {
    QStringList lines;
    for (int row = 0; row < List1->count(); ++row) {
        lines << List1->item(row)->text();
    }
    return lines;
}

void ReportWindow::PrintToFile() {
    const std::optional<QString> chosen = chooseFile ? chooseFile() : std::nullopt;
    if (!chosen) {
        return;
    }
    const QByteArray text = (ShownLines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    try {
        WriteFileSafely(chosen->toStdString(), FileKind::Text,
                        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const IoError& error) {
        m_messages.Inform(QString::fromStdString(error.what()));
    }
}

void ReportWindow::SetPrint(std::function<void()> print) {
    connect(printButton, &QPushButton::clicked, this, std::move(print));
    printButton->setEnabled(true);
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_M) {
            mainMenuButton->click();
            return;
        }
        if (event->key() == Qt::Key_P) {
            if (printButton->isEnabled()) {
                printButton->click();
            }
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace ori9
