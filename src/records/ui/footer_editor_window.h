#pragma once

#include "services/services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ori9 {

// The footer editor: the two lines greeting letters print at the bottom (F1, F2).
class FooterEditorWindow : public QDialog {
    Q_OBJECT
  public:
    // The client store must be open.
    explicit FooterEditorWindow(Services services, QWidget* parent = nullptr);
    void Save();

  private:
    Services m_services;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
