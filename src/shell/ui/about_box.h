#pragma once

#include <QDialog>

namespace ori9 {

// The Help menu's about box. The header line is the letterhead's header, so the box
// names the practice that uses the program.
class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(const QString& header, QWidget* parent = nullptr);

    static QString ProgramName() { return QStringLiteral("ORI-9 Numerology 2.0"); }
    static QString Description();
};

} // namespace ori9
