#pragma once

#include <QString>

class QWidget;

namespace ori9 {

// Every message box of the program goes through this service, so that tests can
// read what was shown and answer it.
class Messages {
  public:
    enum class Answer { Ok, Retry, Cancel, Yes, No };

    virtual ~Messages() = default;

    // A message with an OK button. An empty title means the program's own title.
    virtual void Inform(const QString& text, const QString& title = {}) = 0;
    // Retry/Cancel and Yes/No questions. No is a question's default answer: Yes is the one
    // that changes or stores something.
    virtual Answer RetryCancel(const QString& text, const QString& title) = 0;
    virtual Answer YesNo(const QString& text, const QString& title) = 0;
    // The exit question: "Are You Sure To Exit ?" with the buttons "YES" and "NO".
    virtual Answer ExitQuestion() = 0;
};

// The real message boxes, shown over a parent window.
class BoxMessages final : public Messages {
  public:
    explicit BoxMessages(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void Inform(const QString& text, const QString& title) override;
    Answer RetryCancel(const QString& text, const QString& title) override;
    Answer YesNo(const QString& text, const QString& title) override;
    Answer ExitQuestion() override;

  private:
    QWidget* m_parent;
};

} // namespace ori9
