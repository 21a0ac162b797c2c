#pragma once

#include <initializer_list>

class QHBoxLayout;
class QWidget;

namespace ori9 {

// A row of buttons along the foot of a screen: `left` side by side, then a stretch, then
// `right` (the Main Menu button, or a label that goes with the row) at the far end.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> left, QWidget* right);

} // namespace ori9
