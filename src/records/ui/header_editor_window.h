#pragma once

#include "services/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ori9 {

// The header editor: the practice's name, two address lines and the fourth line (phone,
// e-mail) of the letterhead (HEADER, H1, H2, H3). The footer lines are kept as they are.
class HeaderEditorWindow : public QDialog {
    Q_OBJECT
  public:
    // The client store must be open.
    explicit HeaderEditorWindow(Services services, QWidget* parent = nullptr);
    void Save();

  private:
    Services m_services;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr; // H3
    QPushButton* saveButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
