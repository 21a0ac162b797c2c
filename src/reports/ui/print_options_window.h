#pragma once

#include "reports/printed_report.h"
#include "services/messages.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ori9 {

// "Print Options": one tick box per reading of the printed report and the starting page
// number. The boxes keep their state while the window is hidden; a ticked box adds its
// reading to every print job, so the print routine reads options() for the Print menu too.
class PrintOptionsWindow : public QDialog {
    Q_OBJECT
  public:
    enum class Action { None, Print, Preview, Pdf, Share };
    struct Choice {
        Action action = Action::None;
        PrintOptions options;
    };

    explicit PrintOptionsWindow(Messages& messages, QWidget* parent = nullptr);

    // Shows the window modally and returns what the user chose. The caller runs the job
    // (PrintWithDialog, PreviewPrintout, ExportPdf or the sharing dialog); the window is hidden by
    // then.
    Choice Choose();
    // The boxes and the starting page as they stand (a starting page that is not a number
    // counts as 1).
    PrintOptions options() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SelectAll();
    void Reset();
    void Finish(Action action);

    Messages& m_messages;
    Choice m_choice;
    QLabel* m_heading = nullptr;
    // One tick box per printed item, by item: "Check1" to "Check11" for the birth-number
    // report, "loShuBox" for the destiny number and Lo Shu grid; shown in print order.
    std::array<QCheckBox*, kPrintItemCount> m_boxes{};
    QCheckBox* m_allPredictions = nullptr; // Check12: ticks every item and clears itself
    QLineEdit* m_startingPage = nullptr;   // Text1
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_share = nullptr; // the PDF sent by e-mail or WhatsApp
    QPushButton* m_mainMenu = nullptr;
};

} // namespace ori9
