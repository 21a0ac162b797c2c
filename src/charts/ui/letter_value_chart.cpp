/*
 * Fills a four-row table with the letters A-Z and their values from LetterValue, then fits the
 * table's height to its rows. Check Name and Ctrl+C emit checkNameRequested and close the dialog
 * as accepted. Menu Main and Ctrl+M close it as rejected, so the caller can tell the two apart by
 * the dialog's result.
 */
#include "charts/ui/letter_value_chart.h"

#include "charts/ui/chart_table.h"
#include "core/name_number.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ori9 {

namespace {

constexpr int kLettersPerRow = 13;

} // namespace

LetterValueChart::LetterValueChart(QWidget* parent)
    : QDialog(parent), m_chart(new QTableWidget(4, kLettersPerRow)) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Calculation of Name Number"));

    auto* heading =
        new QLabel(QStringLiteral("Value of Alphas as per Varsle Theory of Numerology"));
    heading->setFont(CaptionFont(12, true));
    heading->setAlignment(Qt::AlignCenter);

    // Two bands of 13 letters, each a row of letters above a row of values.
    m_chart->setVerticalHeaderLabels({QStringLiteral("Letter"), QStringLiteral("Value"),
                                      QStringLiteral("Letter"), QStringLiteral("Value")});
    m_chart->horizontalHeader()->hide();
    m_chart->setFont(CaptionFont(11, true));
    MakeReadOnlyChart(m_chart);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int index = letter - 'A';
        // 'N' has index 13, giving band 1 and column 0, so its letter goes to row 2 and its value
        // to row 3. 'M' (index 12) ends the first band at column 12.
        const int band = index / kLettersPerRow;
        const int column = index % kLettersPerRow;
        m_chart->setItem(2 * band, column, ChartCell(QString(QChar(letter))));
        m_chart->setItem(2 * band + 1, column,
                         ChartCell(QString::number(LetterValue(letter).value_or(0))));
    }
    // Called after every cell is set, since the row heights come from the cells.
    FitChartToRows(m_chart);
    // Each of the 13 columns gets at least 40 pixels, plus the width of the row headers.
    m_chart->setMinimumWidth(kLettersPerRow * 40 + m_chart->verticalHeader()->sizeHint().width());

    auto* checkName = new QPushButton(QStringLiteral("&Check Name"));
    auto* menuMain = new QPushButton(QStringLiteral("&Menu Main"));
    connect(checkName, &QPushButton::clicked, this, [this] { CheckName(); });
    connect(menuMain, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), this), &QShortcut::activated,
            this, [this] { CheckName(); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+M")), this), &QShortcut::activated,
            this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(checkName);
    buttons->addWidget(menuMain);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_chart);
    layout->addLayout(buttons);
}

void LetterValueChart::CheckName() {
    // The signal is emitted before accept closes the dialog.
    emit checkNameRequested();
    accept();
}

} // namespace ori9
