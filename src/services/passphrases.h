#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace ori9 {

// Asks the operator for the client register's passphrase, with the typing hidden. A
// service, so that tests can answer it.
class Passphrases {
  public:
    struct NewPassphrase {
        QString first;
        QString second; // typed again, to catch a slip
    };

    virtual ~Passphrases() = default;
    // The passphrase that opens the register; nothing when the operator cancels.
    virtual std::optional<QString> AskCurrent(const QString& text) = 0;
    // A new passphrase, typed twice; nothing when the operator cancels.
    virtual std::optional<NewPassphrase> AskNew(const QString& text) = 0;
};

// The real dialogs, shown over a parent window.
class DialogPassphrases final : public Passphrases {
  public:
    void SetParent(QWidget* parent) { m_parent = parent; }
    std::optional<QString> AskCurrent(const QString& text) override;
    std::optional<NewPassphrase> AskNew(const QString& text) override;

  private:
    QWidget* m_parent = nullptr;
};

} // namespace ori9
