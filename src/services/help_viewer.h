#pragma once

#include <QString>

class QWidget;

namespace ori9 {

// Shows the program's own help pages in a help window of its own.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens a help book ("Help" or "ProductsServices") at its contents page.
    virtual void ShowContents(const QString& book, QWidget* owner) = 0;
};

} // namespace ori9
