/*
 * Builds a nine-row table with one row per birth number. Its three verdict columns list the
 * numbers 1-9 to which Relationship gives that verdict for the row's birth number. All 81 pairs
 * are asked of Relationship, so the chart follows the table the verdict uses. The heading, the
 * table and the shared Main Menu row are stacked in one column.
 */
#include "charts/ui/relationship_chart.h"

#include "charts/ui/chart_table.h"
#include "core/relationship.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// The numbers 1-9 that stand to `birthNumber` as `verdict`, as "1, 4, 8".
QString NumbersWithVerdict(int birthNumber, Verdict verdict) {
    QStringList numbers;
    for (int number = 1; number <= 9; ++number) {
        if (Relationship(birthNumber, number) == verdict) {
            numbers << QString::number(number);
        }
    }
    // An empty string when no number has the verdict.
    return numbers.join(QStringLiteral(", "));
}

} // namespace

RelationshipChart::RelationshipChart(QWidget* parent)
    : QDialog(parent), m_chart(new QTableWidget(9, 4)) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Relationship Chart"));

    auto* heading = new QLabel(QStringLiteral("Relationship Chart for Birth Numbers"));
    heading->setFont(CaptionFont(12, true));
    heading->setAlignment(Qt::AlignCenter);

    m_chart->setHorizontalHeaderLabels(
        {QStringLiteral("Birth Number"), QStringLiteral("Favourable"),
         QStringLiteral("Un-favourable"), QStringLiteral("Neutral")});
    m_chart->verticalHeader()->hide();
    m_chart->setFont(CaptionFont(11));
    MakeReadOnlyChart(m_chart);
    for (int birthNumber = 1; birthNumber <= 9; ++birthNumber) {
        // Birth number 1 goes to row 0, and 9 to row 8.
        const int row = birthNumber - 1;
        m_chart->setItem(row, 0, ChartCell(QString::number(birthNumber)));
        m_chart->setItem(row, 1, ChartCell(NumbersWithVerdict(birthNumber, Verdict::Favourable)));
        m_chart->setItem(row, 2, ChartCell(NumbersWithVerdict(birthNumber, Verdict::Unfavourable)));
        m_chart->setItem(row, 3, ChartCell(NumbersWithVerdict(birthNumber, Verdict::Neutral)));
    }
    m_chart->setMinimumWidth(560);
    // Fitted after every cell is set, since the row heights come from the cell contents.
    FitChartToRows(m_chart);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_chart);
    layout->addLayout(MainMenuRow(this));
}

} // namespace ori9
