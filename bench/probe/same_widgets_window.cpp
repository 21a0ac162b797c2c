/*
 * Builds, with Qt alone, a main window laid out like the program's start screen. It has a menu
 * bar, a status bar of four sunken panels, and an MDI area with a gradient background. The MDI
 * viewport holds a painted page of fields, result boxes, a list and a grid of buttons.
 * SameWidgetsWindow is the one entry point: it creates the window, places a Page on the viewport,
 * fills it through BuildPage and attaches FillArea so the page follows the viewport's size. Every
 * widget has a parent or sits in a layout the page owns, so the returned window owns them all, and
 * no action or button is connected.
 */
#include "probe/same_widgets_window.h"

#include "ui/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <initializer_list>

namespace ori9 {
namespace {

// The main screen's own paint: its gradient and the large figure in the corner.
class Page : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Paints beneath the child widgets: a diagonal gradient over the whole page, then a large "9"
    // in the bottom-right corner. The pen's alpha of 60 keeps the figure faint.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient background(0, 0, width(), height());
        background.setColorAt(0, QColor(255, 248, 225));
        background.setColorAt(1, QColor(238, 214, 170));
        painter.fillRect(rect(), background);
        painter.setPen(QColor(200, 160, 100, 60));
        painter.setFont(CaptionFont(120, true));
        painter.drawText(rect(), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("9"));
    }
};

// Keeps the page filling the child-window area, as the main window keeps its main screen.
class FillArea : public QObject {
  public:
    // The filter object is parented to the page, so it is deleted with the page. It watches the
    // area, not the page.
    FillArea(QWidget* area, QWidget* page) : QObject(page), m_page(page) {
        area->installEventFilter(this);
    }

  protected:
    // On every resize of the watched area, the page takes the area's full rect. Returning false
    // lets the area handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            m_page->setGeometry(static_cast<QWidget*>(watched)->rect());
        }
        return false;
    }

  private:
    QWidget* m_page;
};

// The label is parented, so it needs no delete, and its text is read as Latin-1.
QLabel* Caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(CaptionFont(9, true));
    return label;
}

// Adds one top-level menu of plain actions; each ampersand marks the following letter as the
// mnemonic.
void Menu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    for (const char* item : items) {
        menu->addAction(QString::fromLatin1(item));
    }
}

void BuildMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    Menu(bar, "&File", {"&New", "&Open", "Print Pre&view", "Pass&phrase...", "&Exit"});
    Menu(bar, "&Daily", {"&General Prediction", "&Share Prediction"});
    Menu(bar, "&Match-Making", {"&Detailed"});
    Menu(bar, "&Querry", {"By &Name", "By &Date of Birth"});
    Menu(bar, "H&eader", {"&Master", "&Footer"});
    // Show is built by hand because it holds two submenus, which Menu cannot express.
    QMenu* show = bar->addMenu(QStringLiteral("&Show"));
    QMenu* lucky = show->addMenu(QStringLiteral("&Lucky Number"));
    for (const char* item : {"&Name Value", "&First Alphabet", "&All"}) {
        lucky->addAction(QString::fromLatin1(item));
    }
    QMenu* birth = show->addMenu(QStringLiteral("&Birth Number"));
    for (const char* item :
         {"&General - I", "G&eneral - II", "Ge&neral - III", "&Sun Sign", "&Repetition of Number",
          "&Yearly Prediction", "&Monthly Predictions", "&Daily Predictions", "&All"}) {
        birth->addAction(QString::fromLatin1(item));
    }
    Menu(bar, "&Print",
         {"&Title Page", "&Lucky Number", "&First Alphabet", "&General - I", "G&eneral - II",
          "Ge&neral - III", "S&un Sign", "&Repetition of Number", "&Yearly Predictions",
          "&Monthly Predictions", "&Daily Predictions", "&All", "&SELECT  OPTIONS"});
    Menu(bar, "&Charts", {"&Alpha Value", "&Favourable Chart", "&Bad Numbers Chart"});
    Menu(bar, "&Tools", {"&Name Correction", "&Lucky Days", "Number &Screening", "&Readings"});
    Menu(bar, "&Help", {"&How to use", "&About ORI-9 Numerology"});
    // These two actions are added straight to the bar, so they appear as entries with no menu.
    bar->addAction(QStringLiteral("ProductsServices"));
    bar->addAction(QStringLiteral("    Our Products/Services"));
}

void BuildStatusBar(QMainWindow& window) {
    // Permanent widgets sit at the right end of the status bar, and the date panel is fixed text.
    for (const char* text : {"CAPS", "NUM", "INS", "01/01/2026"}) {
        auto* label = new QLabel(QString::fromLatin1(text), &window);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(60);
        label->setAlignment(Qt::AlignCenter);
        window.statusBar()->addPermanentWidget(label);
    }
}

// The main screen's fields, filled as it opens with the sample person.
void BuildPage(QWidget* page) {
    // Set first, so children without a font of their own inherit 9-point caption text.
    page->setFont(CaptionFont(9));
    auto* name = new QLineEdit(QStringLiteral("SURESH GUPTA"), page);
    auto* spellings = new QComboBox(page);
    // Hidden but still placed in the grid, where it takes no space until shown.
    spellings->setVisible(false);
    auto* birth = new QLineEdit(QStringLiteral("19/03/1975"), page);
    auto* language = new QComboBox(page);
    language->addItems({QStringLiteral("English"), QStringLiteral("Hindi")});
    auto* lucky = new QLineEdit(QStringLiteral("37"), page);
    auto* birthNumber = new QLineEdit(QStringLiteral("1"), page);
    // A fixed sum string; nothing is computed here.
    auto* working = new QLabel(
        QStringLiteral("S 3 + U 6 + R 2 + E 5 + S 3 + H 5 + 0 0 + G 3 + U 6 + P 8 + T 4 + "
                       "A 1 = 46"),
        page);
    working->setWordWrap(true);
    auto* result = new QLineEdit(QStringLiteral("FAVOURABLE"), page);
    auto* list = new QListWidget(page);
    list->setFont(TextFont(Language::English, 12));
    list->setWordWrap(true);
    // With word wrap on and horizontal scrolling off, long items wrap to the list's width instead
    // of widening it.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int line = 0; line < 6; ++line) {
        list->addItem(QStringLiteral("A leader by nature, with a will of his own and a way "
                                     "of showing others the path.  "));
    }
    auto* yearly = new QCheckBox(QStringLiteral("Yearly   Predictions  From"), page);
    auto* fromYear = new QComboBox(page);
    auto* toYear = new QComboBox(page);
    // Both year boxes get the same 54 entries.
    for (QComboBox* years : {fromYear, toYear}) {
        for (int year = 1997; year <= 2050; ++year) {
            years->addItem(QString::number(year));
        }
    }
    auto* monthly = new QCheckBox(QStringLiteral("M&onthly Predictions  From"), page);
    auto* month = new QComboBox(page);
    for (int m = 1; m <= 12; ++m) {
        month->addItem(QString::number(m));
    }
    auto* monthName = new QLineEdit(QStringLiteral("January"), page);
    auto* daily = new QCheckBox(QStringLiteral("Daily -  Predictions   From"), page);
    auto* fromDay = new QLineEdit(QStringLiteral("01/01/2026"), page);
    auto* toDay = new QLineEdit(QStringLiteral("01/01/2027"), page);

    // The name spans columns 1 and 2, leaving column 3 for the hidden spellings box.
    auto* person = new QGridLayout;
    person->addWidget(Caption("Enter &Name", page), 0, 0);
    person->addWidget(name, 0, 1, 1, 2);
    person->addWidget(spellings, 0, 3);
    person->addWidget(Caption("Date of &Birth", page), 1, 0);
    person->addWidget(birth, 1, 1);
    person->addWidget(Caption("Format: DD/MM/YYYY", page), 1, 2);
    person->addWidget(Caption("&Language", page), 2, 0);
    person->addWidget(language, 2, 1);
    auto* results = new QGridLayout;
    results->addWidget(Caption("Lucky No.", page), 0, 0);
    results->addWidget(lucky, 0, 1);
    results->addWidget(Caption("Birth No.", page), 0, 2);
    results->addWidget(birthNumber, 0, 3);
    results->addWidget(Caption("Working", page), 1, 0);
    results->addWidget(working, 1, 1, 1, 3);
    results->addWidget(Caption("Result", page), 2, 0);
    results->addWidget(result, 2, 1, 1, 3);
    // The monthly row leaves column 2 empty, so the month name lines up in column 3 with the
    // to-year and to-day boxes.
    auto* periods = new QGridLayout;
    periods->addWidget(yearly, 0, 0);
    periods->addWidget(fromYear, 0, 1);
    periods->addWidget(Caption("to", page), 0, 2);
    periods->addWidget(toYear, 0, 3);
    periods->addWidget(monthly, 1, 0);
    periods->addWidget(month, 1, 1);
    periods->addWidget(monthName, 1, 3);
    periods->addWidget(daily, 2, 0);
    periods->addWidget(fromDay, 2, 1);
    periods->addWidget(Caption("to", page), 2, 2);
    periods->addWidget(toDay, 2, 3);
    auto* left = new QVBoxLayout;
    left->addLayout(person);
    left->addSpacing(8);
    left->addLayout(results);
    left->addSpacing(8);
    left->addLayout(periods);
    left->addWidget(Caption("Click Preview For  Detailed Predictions ", page));
    // The stretch at the end pushes the three grids to the top of the left column.
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Caption("Main Characterastics of Name", page));
    right->addWidget(list);
    auto* top = new QHBoxLayout;
    // The left and right columns share the width 3 to 2.
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto* buttons = new QGridLayout;
    // index lays the ten buttons out in two rows of five; index 7 goes to row 1, column 2.
    int index = 0;
    for (const char* text :
         {"Prev&iew", "P&rint", "Sa&ve", "Ne&w", "Daily &General", "Dail&y Share", "Match-Ma&king",
          "N&umber Maching", "B&aby Names", "E&xit"}) {
        auto* button = new QPushButton(QString::fromLatin1(text), page);
        button->setFont(CaptionFont(9, true));
        // With autoDefault off, a focused button does not become the default button.
        button->setAutoDefault(false);
        buttons->addWidget(button, index / 5, index % 5);
        ++index;
    }
    auto* notice = new QLabel(
        QStringLiteral("ORI-9 Numerology - names, numbers and days for a working numerologist"),
        page);
    notice->setFont(CaptionFont(8));
    notice->setAlignment(Qt::AlignCenter);
    // The page's own layout: the top row takes all extra height (stretch 1), while the buttons and
    // notice keep their natural height.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    layout->addWidget(notice);
}

} // namespace

std::unique_ptr<QMainWindow> SameWidgetsWindow() {
    // The unique_ptr owns the window, and the window owns every widget created below through Qt
    // parenting.
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("ORI-9 Numerology"));
    window->resize(800, 600);
    // The minimum equals the start size, so the window cannot shrink below 800 by 600.
    window->setMinimumSize(800, 600);
    auto* mdi = new QMdiArea(window.get());
    // The gradient runs in fixed 800 by 600 coordinates, the start size, not the area's current
    // size.
    QLinearGradient background(0, 0, 800, 600);
    background.setColorAt(0, QColor(120, 30, 20));
    background.setColorAt(1, QColor(230, 150, 40));
    mdi->setBackground(background);
    window->setCentralWidget(mdi);
    // The page is a plain child of the viewport, not an MDI subwindow.
    auto* page = new Page(mdi->viewport());
    BuildPage(page);
    // The first geometry is set here because FillArea reacts only to later resize events.
    page->setGeometry(mdi->viewport()->rect());
    // Parented to the page, so no pointer to it needs to be kept.
    new FillArea(mdi->viewport(), page);
    BuildMenus(*window);
    BuildStatusBar(*window);
    return window;
}

} // namespace ori9
