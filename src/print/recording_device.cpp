/*
 * Keeps each printed item in memory instead of drawing it. Print, PrintImage and the decorations
 * gather items on the current line with the font in force. EndLine places them on the page
 * geometry and moves the running top down by the line's height. Pages open lazily through
 * CurrentPage, and NewPage and EndDocument first end any unfinished line.
 */
#include "print/recording_device.h"

namespace ori9 {

const char* DecorationName(Decoration decoration) {
    return decoration == Decoration::Border ? "border" : "emblem";
}

std::string RecordedLine::Text() const {
    std::string text;
    for (const RecordedItem& item : items) {
        if (!text.empty()) {
            text += ' ';
        }
        // A decoration shows in brackets with its mark, if any: text "Ram" followed by an emblem
        // marked "7" gives "Ram [emblem 7]".
        text += item.decoration ? std::string("[") + DecorationName(*item.decoration) +
                                      (item.text.empty() ? "" : " " + item.text) + "]"
                                : item.text;
    }
    return text;
}

RecordedPage& RecordingDevice::CurrentPage() {
    if (!m_pageOpen) {
        m_pages.emplace_back();
        m_pageOpen = true;
        // Each page's baselines count from its own top.
        m_top = 0;
    }
    return m_pages.back();
}

void RecordingDevice::Print(int column, std::string_view text) {
    CurrentPage();
    m_line.push_back({column, std::string(text), m_font, std::nullopt});
}

void RecordingDevice::Decorate(Decoration decoration, int column) {
    CurrentPage();
    m_line.push_back({column, {}, m_font, decoration});
}

void RecordingDevice::DecorateWithMark(Decoration decoration, int column, std::string_view mark) {
    CurrentPage();
    m_line.push_back({column, std::string(mark), m_font, decoration});
}

void RecordingDevice::PrintImage(int column, std::string_view, double width, double height) {
    CurrentPage();
    // The text "[image]" lets Text() show where the image stands.
    RecordedItem item{column, "[image]", m_font, std::nullopt};
    item.imageWidth = width;
    item.imageHeight = height;
    m_line.push_back(std::move(item));
}

void RecordingDevice::EndLine() {
    RecordedPage& page = CurrentPage();
    std::vector<LineItem> items;
    for (const RecordedItem& item : m_line) {
        items.push_back({item.column, item.font});
    }
    // For each item i, placed.xs[i] is read, so PlaceLine must return one x per item; an empty
    // line still moves the top down by the height PlaceLine gives for the font in force.
    const PlacedLine placed = PlaceLine(m_geometry, items, m_font);
    for (std::size_t i = 0; i < m_line.size(); ++i) {
        m_line[i].x = placed.xs[i];
    }
    page.lines.push_back({std::move(m_line), m_font, m_top + placed.baseline});
    m_top += placed.height;
    m_line.clear();
}

TextMeasure& RecordingDevice::DefaultMeasure() {
    static TextMeasure measure = EstimatedTextWidth;
    return measure;
}

void RecordingDevice::SetDefaultMeasure(TextMeasure measure) {
    // An empty measure restores the estimate; devices already made keep the measure they copied
    // when they were built.
    DefaultMeasure() = measure ? std::move(measure) : TextMeasure(EstimatedTextWidth);
}

double RecordingDevice::TextWidth(std::string_view text) const {
    return m_measure(text, m_font);
}

double RecordingDevice::RoomAt(int column) const {
    return m_geometry.RoomAt(column, m_font);
}

// The entry points at the page its next line goes on.
void RecordingDevice::BeginSection(std::string_view title, int level) {
    // With no page open, the next item opens page m_pages.size(): after two finished pages, the
    // entry points at page 2.
    const std::size_t page = m_pageOpen ? m_pages.size() - 1 : m_pages.size();
    m_sections.push_back({std::string(title), level, page});
}

// A new page always ends the page in force; called before anything was printed, it
// leaves a blank sheet, as a printer would.
void RecordingDevice::NewPage() {
    if (!m_line.empty()) {
        EndLine();
    }
    // CurrentPage opens a page if none is open, so two NewPage calls in a row leave one empty page
    // between them.
    CurrentPage();
    m_pageOpen = false;
    ++m_newPageCalls;
}

void RecordingDevice::EndDocument() {
    if (!m_line.empty()) {
        EndLine();
    }
    m_pageOpen = false;
    m_ended = true;
}

} // namespace ori9
