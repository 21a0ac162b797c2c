#include "records/ui/backup_folder_window.h"

#include "core/message_texts.h"
#include "store/store_files.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

BackupFolderWindow::BackupFolderWindow(Services services, const std::filesystem::path& folder,
                                       QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("backupFolderWindow"));
    setWindowTitle(QString::fromLatin1(messages::kBackupFolderTitle));
    setFont(CaptionFont(10));

    auto* note = new QLabel(QString::fromLatin1(messages::kBackupFolderNote));
    note->setWordWrap(true);
    note->setMinimumWidth(460);
    folderEdit = new QLineEdit(QString::fromStdString(folder.string()));
    folderEdit->setObjectName(QStringLiteral("folderEdit"));
    auto* caption = new QLabel(QStringLiteral("&Folder"));
    caption->setBuddy(folderEdit);
    browseButton = NamedButton(QStringLiteral("&Browse..."), "browseButton");
    okButton = NamedButton(QStringLiteral("OK"), "okButton");
    okButton->setDefault(true);
    cancelButton = NamedButton(QStringLiteral("Cancel"), "cancelButton");

    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(folderEdit, 1);
    row->addWidget(browseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(browseButton, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, QString::fromLatin1(messages::kBackupFolderTitle), folderEdit->text());
        if (!chosen.isEmpty()) {
            folderEdit->setText(chosen);
        }
    });
    connect(okButton, &QPushButton::clicked, this, &BackupFolderWindow::Take);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void BackupFolderWindow::Take() {
    const QString typed = folderEdit->text().trimmed();
    const auto refuse = [this](const QString& why) {
        m_services.messages.Inform(why);
        folderEdit->setFocus();
    };
    if (typed.isEmpty()) {
        refuse(QString::fromLatin1(messages::kBackupFolderEmpty));
        return;
    }
    const std::filesystem::path folder = typed.toStdString();
    if (!folder.is_absolute()) {
        refuse(QString::fromLatin1(messages::kBackupFolderNotWhole));
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        refuse(QString::fromLatin1(messages::kBackupFolderNotFolder) + typed);
        return;
    }
    if (!std::filesystem::is_directory(folder, error) && !MakePrivateFolders(folder)) {
        refuse(QString::fromLatin1(messages::kBackupFolderCannotMake) + typed);
        return;
    }
    m_folder = folder.lexically_normal();
    accept();
}

} // namespace ori9
