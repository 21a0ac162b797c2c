/*
 * Shows the bad numbers in one list and, for the chosen one, its characteristics lines in another.
 * Rows map to numbers by position in BadNumbers(), both when the list is filled and when a row is
 * read back, so the list keeps that order. Choosing a row fires currentRowChanged, which calls
 * ShowTexts. ChooseNumber calls ShowTexts itself when the row is already current, since no signal
 * fires then. The data folder is held by reference and must outlive the chart.
 */
#include "charts/ui/bad_numbers_chart.h"

#include "charts/ui/chart_table.h"

#include "charts/bad_number_texts.h"
#include "core/name_number.h"
#include "texts/data_folder.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ori9 {

namespace {

// Chosen when the chart opens. A number not in BadNumbers() would choose no row and leave the text
// list empty.
constexpr int kFirstChosenNumber = 11;

int RowOf(int badNumber) {
    const auto& numbers = BadNumbers();
    const auto found = std::find(numbers.begin(), numbers.end(), badNumber);
    // -1 for a number not in BadNumbers().
    return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
}

} // namespace

BadNumbersChart::BadNumbersChart(const DataFolder& data, std::function<Language()> currentLanguage,
                                 QWidget* parent)
    : QDialog(parent), m_data(data), m_currentLanguage(std::move(currentLanguage)),
      m_numbers(new QListWidget), m_texts(new QListWidget) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Bad Numbers Chart"));

    auto* heading = new QLabel(QStringLiteral("LIST OF BAD NUMBERS"));
    heading->setFont(CaptionFont(12, true));
    heading->setAlignment(Qt::AlignCenter);

    for (const int number : BadNumbers()) {
        m_numbers->addItem(QString::number(number));
    }
    m_numbers->setFont(CaptionFont(11, true));
    m_numbers->setFixedWidth(90);
    m_texts->setMinimumSize(560, 360);
    m_texts->setWordWrap(true);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_numbers);
    lists->addWidget(m_texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(lists);
    layout->addLayout(MainMenuRow(this));

    // Choosing with the mouse or the arrow keys both show the chosen number's texts.
    connect(m_numbers, &QListWidget::currentRowChanged, this, [this](int row) {
        // row is -1 when the list has no current row.
        if (row >= 0) {
            ShowTexts(BadNumbers()[static_cast<std::size_t>(row)]);
        }
    });
    // Runs after the connection is made, so this first choice already fills the text list.
    ChooseNumber(kFirstChosenNumber);
}

void BadNumbersChart::ChooseNumber(int badNumber) {
    const int row = RowOf(badNumber);
    if (row < 0) {
        return;
    }
    if (row == m_numbers->currentRow()) {
        ShowTexts(badNumber); // a second choice of the same number reads the file again
    } else {
        m_numbers->setCurrentRow(row);
    }
}

QStringList BadNumbersChart::ListedNumbers() const {
    QStringList numbers;
    for (int row = 0; row < m_numbers->count(); ++row) {
        numbers << m_numbers->item(row)->text();
    }
    return numbers;
}

int BadNumbersChart::ChosenNumber() const {
    const int row = m_numbers->currentRow();
    // 0 when no row is chosen.
    return row < 0 ? 0 : BadNumbers()[static_cast<std::size_t>(row)];
}

QStringList BadNumbersChart::ShownTexts() const {
    QStringList texts;
    for (int row = 0; row < m_texts->count(); ++row) {
        texts << m_texts->item(row)->text();
    }
    return texts;
}

QFont BadNumbersChart::TextListFont() const {
    return m_texts->font();
}

void BadNumbersChart::ShowTexts(int badNumber) {
    const Language language = m_currentLanguage();
    // English texts get 10 points, Hindi texts 14.
    m_texts->setFont(TextFont(language, language == Language::English ? 10 : 14, true));
    // Set before the file is read, so the key names the chosen number even when the file is
    // missing.
    m_key = QString::fromStdString(BadNumberChartKey(badNumber));

    m_texts->clear();
    const auto lines = BadNumberTexts(m_data, badNumber, language);
    if (!lines) {
        // A missing file shows one line naming the file instead of the texts.
        m_texts->addItem(QStringLiteral("The characteristics file %1 could not be found.")
                             .arg(QString::fromLatin1(CharacteristicsFileName(language))));
        return;
    }
    for (const std::string& line : *lines) {
        m_texts->addItem(Shown(line, language));
    }
}

} // namespace ori9
