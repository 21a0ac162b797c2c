/*
 * Shows a ready-made screen report as one list of lines, each converted by Shown for the report's
 * language, with Main Menu, Print and Print to File below. Print stays disabled until SetPrint
 * connects a routine to it. Print to File asks chooseFile for a path, then writes the shown lines
 * as UTF-8 through WriteFileSafely, reporting an IoError through Messages. Main Menu emits
 * mainMenuRequested and then accepts.
 */
#include "reports/ui/report_window.h"

#include "core/safe_file_writer.h"
#include "reports/screen_report.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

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
    // An empty `whose` leaves the caption alone; otherwise an em dash joins the caption and the
    // name.
    setWindowTitle(whose.isEmpty() ? caption : caption + QStringLiteral(" \u2014 ") + whose);
    resize(780, 540);

    m_lines = new QListWidget(this);
    m_lines->setObjectName(QStringLiteral("List1"));
    // The font and its point size both depend on the report's language.
    m_lines->setFont(TextFont(report.language, ScreenListPoints(report.language)));
    m_lines->setUniformItemSizes(true); // a year of daily readings is many thousand lines
    // Every line is converted first and added in one call; the list is reserved at its final
    // length.
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(report.lines.size()));
    for (const std::string& line : report.lines) {
        lines << Shown(line, report.language);
    }
    m_lines->addItems(lines);
    // Nothing is picked until the user picks: the list does not take the focus on opening
    // (a focused list marks its first row, which is blank), the Main Menu button does.
    m_lines->setCurrentRow(-1, QItemSelectionModel::Clear);

    m_mainMenu = CaptionButton(QStringLiteral("&Main Menu"), "mainMenuButton", this);
    m_print = CaptionButton(QStringLiteral("&Print"), "printButton", this);
    // Stays disabled until SetPrint gives it something to run.
    m_print->setEnabled(false);
    m_printToFile = CaptionButton(QStringLiteral("Print to &File"), "printToFileButton", this);
    m_mainMenu->setFocus();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_mainMenu);
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_printToFile);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_lines);
    page->addLayout(buttons);

    // The default asks through a save dialog; any other function can be put in its place.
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
    connect(m_mainMenu, &QPushButton::clicked, this, [this] {
        // Emitted before accept, so a slot connected in the same thread runs while the dialog is
        // still open.
        emit mainMenuRequested();
        accept();
    });
    connect(m_printToFile, &QPushButton::clicked, this, &ReportWindow::PrintToFile);
}

QStringList ReportWindow::ShownLines() const {
    QStringList lines;
    for (int row = 0; row < m_lines->count(); ++row) {
        lines << m_lines->item(row)->text();
    }
    return lines;
}

void ReportWindow::PrintToFile() {
    // An empty chooseFile counts the same as a cancelled dialog.
    const std::optional<QString> chosen = chooseFile ? chooseFile() : std::nullopt;
    if (!chosen) {
        return;
    }
    // Every line ends in a newline: "a" and "b" become "a\nb\n", and an empty list still writes
    // one "\n".
    const QByteArray text = (ShownLines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    try {
        WriteFileSafely(chosen->toStdString(), FileKind::Text,
                        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const IoError& error) {
        m_messages.Inform(QString::fromStdString(error.what()));
    }
}

void ReportWindow::SetPrint(std::function<void()> print) {
    // Each call adds one more connection and none is removed, so two calls run both routines.
    connect(m_print, &QPushButton::clicked, this, std::move(print));
    m_print->setEnabled(true);
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_M) {
            m_mainMenu->click();
            return;
        }
        if (event->key() == Qt::Key_P) {
            // Ctrl+P is used up even while Print is disabled; it never reaches the dialog.
            if (m_print->isEnabled()) {
                m_print->click();
            }
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace ori9
