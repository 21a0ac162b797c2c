#pragma once

#include "core/current_person.h"
#include "core/date.h"
#include "core/language.h"
#include "core/letter_table.h"
#include "core/lo_shu_grid.h"
#include "records/letterhead.h"
#include "services/services.h"
#include "texts/number_readings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ori9 {

// "Lo Shu Grid": the digits of the person's date of birth counted in the 4-9-2 / 3-5-7 /
// 8-1-6 square, drawn as a grid of nine cells, with the missing and repeated numbers, the
// complete planes and their readings, in the language of the main screen. A tick adds the
// birth number (driver) and the destiny number (conductor) to the digits. The page prints
// with the destiny number and the letter table the name was counted with.
class LoShuWindow : public QDialog {
    Q_OBJECT
  public:
    LoShuWindow(Services services, const CurrentPerson& person, LetterTable table,
                const LetterheadSource& letterhead, QWidget* parent = nullptr);

  private:
    void ShowGrid();
    Printouts::Routine SheetRoutine() const;

    Services m_services;
    CurrentPerson m_person;
    Date m_birth;
    Language m_language;
    LetterTable m_table;
    const LetterheadSource& m_letterhead;
    NumberReadingTable m_readings;

    QCheckBox* m_withBoth = nullptr;      // withDriverConductor
    std::array<QLabel*, 10> m_cells{};    // cell1 ... cell9, by the number they count
    QLabel* m_missing = nullptr;          // missingLabel
    QLabel* m_repeated = nullptr;         // repeatedLabel
    QLabel* m_planes = nullptr;           // planesLabel
    QListWidget* m_readingList = nullptr; // readingList
    QPushButton* m_print = nullptr;       // printButton
    QPushButton* m_preview = nullptr;     // previewButton
    QPushButton* m_pdf = nullptr;         // pdfButton
    QPushButton* m_close = nullptr;       // closeButton
};

} // namespace ori9
