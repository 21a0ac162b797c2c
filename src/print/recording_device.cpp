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
        text +=
            item.decoration ? std::string("[") + DecorationName(*item.decoration) + "]" : item.text;
    }
    return text;
}

RecordedPage& RecordingDevice::CurrentPage() {
    if (!m_pageOpen) {
        m_pages.emplace_back();
        m_pageOpen = true;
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

void RecordingDevice::EndLine() {
    CurrentPage().lines.push_back({std::move(m_line), m_font});
    m_line.clear();
}

// A new page always ends the page in force; called before anything was printed, it
// leaves a blank sheet, as a printer would.
void RecordingDevice::NewPage() {
    if (!m_line.empty()) {
        EndLine();
    }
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
