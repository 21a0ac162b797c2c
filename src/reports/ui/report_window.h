#pragma once

#include "services/messages.h"

#include <QDialog>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace ori9 {

struct ScreenReport;

// "Predictions on Screen": the personal report as one scrolling list. The report is
// built before the window opens (BuildScreenReport); the window shows it, and can
// write its lines to a text file.
class ReportWindow : public QDialog {
    Q_OBJECT
  public:
    // `whose` names the person in the caption ("RAM KUMAR, 11/11/1999").
    ReportWindow(const ScreenReport& report, const QString& whose, Messages& messages,
                 QWidget* parent = nullptr);

    // Asks for the file to write; none when the user cancels. Tests replace it.
    std::function<std::optional<QString>()> chooseFile;

    // "&Print": enabled once the window is told how to print what it shows.
    void SetPrint(std::function<void()> print);

    // "Print to &File": the list's lines as UTF-8 text, Hindi as Unicode Devanagari.
    void PrintToFile();
    // The list's lines as shown (Unicode).
    QStringList ShownLines() const;

  signals:
    void mainMenuRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Messages& m_messages;
    QListWidget* m_lines = nullptr; // List1: the reading, a line an item
    QPushButton* m_mainMenu = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_printToFile = nullptr;
};

} // namespace ori9
