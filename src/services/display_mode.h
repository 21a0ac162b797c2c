#pragma once

class QWidget;

namespace ori9 {

// The display-settings step. The program asks for an 800 x 600 display when it starts
// and puts the display back when it ends. On this platform nobody's screen is changed:
// the layer keeps the main window at 800 x 600 instead.
class DisplayMode {
  public:
    virtual ~DisplayMode() = default;
    virtual void SwitchTo800x600(QWidget* mainWindow) = 0; // start-up mode
    virtual void Restore() = 0;                            // restore mode
};

// The display-settings step of the program ("Change Display Settings", never visible).
class DisplayModeKeeper final : public DisplayMode {
  public:
    void SwitchTo800x600(QWidget* mainWindow) override;
    void Restore() override;

    bool Restored() const { return m_restored; }

  private:
    bool m_restored = false;
};

} // namespace ori9
