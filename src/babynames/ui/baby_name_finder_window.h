#pragma once

#include "babynames/baby_name_list.h"
#include "services/services.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ori9 {

// "Baby Names As First Alpha and Date of Birth": lists the names of one sex whose
// first-alpha group is the one chosen and whose number suits the child's birth number.
// The search runs on "Baby Names" and when the day, first-alpha or gender box is left.
class BabyNameFinderWindow : public QDialog {
    Q_OBJECT
  public:
    // The two name lists, as the baby-name store gives them (ascending NameE).
    BabyNameFinderWindow(Services services, std::vector<BabyName> boys, std::vector<BabyName> girls,
                         QWidget* parent = nullptr);

    void Search();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LayOut();
    void ConnectControls();
    Services m_services;
    std::vector<BabyName> m_boys;
    std::vector<BabyName> m_girls;
    bool m_found = false;
    bool m_returningFocus = false;      // a refused search sends the focus back to its box
    QComboBox* m_day = nullptr;         // Combo1
    QComboBox* m_month = nullptr;       // Combo2
    QComboBox* m_year = nullptr;        // Combo3
    QComboBox* m_firstLetter = nullptr; // Combo4
    QComboBox* m_gender = nullptr;      // Combo5
    QListWidget* m_names = nullptr;     // List1
    QLabel* headingLabel = nullptr;
    QPushButton* babyNamesButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
