#pragma once

#include "services/services.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ori9 {

struct Letterhead;

// Which lines of the letterhead an editor edits.
enum class LetterheadLines {
    Header, // "Form10": the practice's name, two address lines and the fourth line (phone,
            // e-mail): HEADER, H1, H2, H3
    Footer, // "Form11": the two lines greeting letters print at the bottom: F1, F2
};

// The letterhead editor: one box per line it edits ("Text1", "Text2", ...), Save and Main
// Menu. Saving reads the record afresh and writes only its own lines, so the lines the
// other editor keeps stay as stored. The header editor keeps the practice's brand too: the
// notice under its pages in English and Hindi ("Text5", "Text6"; empty for the program's
// own), whether pages carry a notice ("Check1") and the phone line ("Check2"), and the
// logo: a PNG file typed or chosen ("logoEdit", "logoBrowseButton") or taken off ("Check3").
class LetterheadEditorWindow : public QDialog {
    Q_OBJECT
  public:
    LetterheadEditorWindow(Services services, LetterheadLines lines, QWidget* parent = nullptr);
    void Save();

  private:
    void Load();
    void SetWaiting(bool waiting);
    void AddBrand(QVBoxLayout* layout);
    void ShowLogoState(bool kept);

    Services m_services;
    std::vector<std::pair<std::string Letterhead::*, QLineEdit*>> m_boxes;
    // The brand, in the header editor only.
    QCheckBox* m_noticeShown = nullptr;
    QCheckBox* m_contactOnPages = nullptr;
    QCheckBox* m_removeLogo = nullptr;
    QLineEdit* m_logoEdit = nullptr;
    QLabel* m_logoState = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_mainMenuButton = nullptr;
};

} // namespace ori9
