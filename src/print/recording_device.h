// A printer that keeps what it is given: pages of lines of items, each with its column,
// text and font. Tests read the layout from it and ori9-cli prints it as JSON.
#pragma once

#include "print/print_device.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

struct RecordedItem {
    int column = 0;
    std::string text; // UTF-8; empty for a decoration
    PrintFont font;
    std::optional<Decoration> decoration;
};

struct RecordedLine {
    std::vector<RecordedItem> items; // none for an empty line
    PrintFont font;                  // the font in force when the line ended

    // The texts of the line's items joined with one blank, for short assertions.
    std::string Text() const;
};

struct RecordedPage {
    std::vector<RecordedLine> lines;
};

class RecordingDevice final : public PrintDevice {
  public:
    void SetFont(const PrintFont& font) override { m_font = font; }
    void Print(int column, std::string_view text) override;
    void Decorate(Decoration decoration, int column) override;
    void EndLine() override;
    void NewPage() override;
    void EndDocument() override;

    // The pages printed so far. A page is opened by its first item or line, so an empty
    // job has no pages.
    const std::vector<RecordedPage>& pages() const { return m_pages; }
    bool ended() const { return m_ended; }
    int newPageCalls() const { return m_newPageCalls; }

  private:
    RecordedPage& CurrentPage();

    PrintFont m_font;
    std::vector<RecordedPage> m_pages;
    std::vector<RecordedItem> m_line; // items of the line not yet ended
    bool m_pageOpen = false;
    bool m_ended = false;
    int m_newPageCalls = 0;
};

} // namespace ori9
