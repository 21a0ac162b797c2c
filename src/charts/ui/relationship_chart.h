#pragma once

#include <QDialog>

class QTableWidget;

namespace ori9 {

// "Relationship Chart": for each birth number 1-9, which numbers are favourable,
// un-favourable and neutral to it, read from the relationship table of the verdict.
class RelationshipChart : public QDialog {
    Q_OBJECT

  public:
    explicit RelationshipChart(QWidget* parent = nullptr);

    // Columns "Birth Number", "Favourable", "Un-favourable", "Neutral"; one row per
    // birth number, the numbers in a cell written like "1, 4, 8".
    const QTableWidget* Chart() const { return m_chart; }

  private:
    QTableWidget* m_chart;
};

} // namespace ori9
