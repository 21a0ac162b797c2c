#pragma once

#include "services/services.h"

#include <QDialog>

#include <filesystem>
#include <optional>

class QLineEdit;
class QPushButton;

namespace ori9 {

// Where the backups of the client register go: a folder typed or chosen with Browse (a
// USB stick too). OK takes a folder that is there, or makes it (the owner's alone); a
// path that is no folder is told and the window stays.
class BackupFolderWindow final : public QDialog {
    Q_OBJECT
  public:
    // `folder`: the folder in use, or the one proposed.
    BackupFolderWindow(Services services, const std::filesystem::path& folder,
                       QWidget* parent = nullptr);

    // The folder taken by OK.
    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    void Take();

    Services m_services;
    std::filesystem::path m_folder;
    QLineEdit* folderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace ori9
