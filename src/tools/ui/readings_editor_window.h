#pragma once

#include "core/language.h"
#include "services/services.h"
#include "texts/reading_catalog.h"

#include <QDialog>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ori9 {

// "Readings": the practitioner's own wording of the prediction texts. Every section of the
// shipped files and every reading of the Lo Shu grid and the Kua number is listed by a plain
// caption, edited ones marked; the shipped text and the
// edited text stand side by side. Save keeps the edit in the client store (every report,
// printout and sheet then reads it), Reset goes back to the shipped text. Lines longer than
// a printed line are shown where they will break, and saved broken there.
class ReadingsEditorWindow final : public QDialog {
    Q_OBJECT
  public:
    // The edits are read and kept through services.clients, the register worker.
    explicit ReadingsEditorWindow(Services services, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Entry {
        SectionId id;
        QString caption;
        QString shipped;    // the shipped text, as shown
        QString searchable; // caption, key and both texts, folded for the search
    };

    using EditKey = std::pair<std::string, std::string>; // file and key

    void BuildControls();
    QLayout* BuildSectionList();
    QLayout* BuildTexts();
    void ConnectControls();
    void LoadEdits();
    void Stored(const EditKey& key, const QString& text, const std::string& changed);
    void LoadSections();
    void FillList();
    void ShowSection(int entry);
    bool AskToKeepChanges(); // false: stay where the operator is
    bool Save();
    void Reset();
    void MarkBreaks();
    bool Dirty() const;
    QString EditedText(const Entry& entry) const;
    Language CurrentLanguage() const;

    Services m_services;
    std::vector<Entry> m_entries;
    std::map<std::pair<std::string, std::string>, QString> m_edits; // by file and key
    std::map<EditKey, std::string> m_changed; // when each edit was stored (UTC)
    int m_current = -1;                       // the entry shown
    QString m_loadedText;                     // the edited box's text as it was shown or saved

    QLineEdit* searchEdit = nullptr;
    QListWidget* sectionList = nullptr;
    QLabel* captionLabel = nullptr;
    QPlainTextEdit* shippedText = nullptr;
    QPlainTextEdit* editedText = nullptr;
    QLabel* breaksLabel = nullptr;
    QLabel* stateLabel = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* mainMenuButton = nullptr;
};

} // namespace ori9
