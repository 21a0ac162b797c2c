/*
 * Runs pdftotext with -bbox on a PDF and turns its XHTML output into words with page numbers and
 * boxes. ReadPdfWords takes in the whole output, then scans it line by line. Each page tag counts
 * a page and each word tag becomes a PdfWord on the current page, with its text unescaped by
 * XmlText.
 */
#pragma once

// The words of a PDF file as pdftotext (poppler) finds them, with their boxes in points:
// what a reader of the file gets, read from outside the program.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace ori9 {

struct PdfWord {
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

struct PdfWords {
    double pageWidth = 0;
    int pages = 0;
    std::vector<PdfWord> words;
};

// &amp; is undone last, so "&amp;lt;" ends as "&lt;" and not "<". Each search resumes one past the
// character just put in, so "&lt;&lt;" becomes "<<".
inline std::string XmlText(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
            text.replace(at, std::char_traits<char>::length(entity), plain);
            ++at;
        }
    }
    return text;
}

inline PdfWords ReadPdfWords(const std::filesystem::path& pdf) {
    PdfWords result;
    // Errors are thrown away, so a file pdftotext cannot read gives an empty result with 0 pages.
    const std::string command = "pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    pclose(pipe);
    const std::regex page(R"re(<page width="([\d.]+)")re");
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            end = output.size();
        }
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        std::smatch match;
        if (std::regex_search(line, match, page)) {
            // pageWidth keeps the last page's width. Words that follow take this count as their
            // page, so the first page is 1.
            ++result.pages;
            result.pageWidth = std::stod(match[1]);
        } else if (std::regex_search(line, match, word)) {
            result.words.push_back({result.pages, std::stod(match[1]), std::stod(match[2]),
                                    std::stod(match[3]), std::stod(match[4]), XmlText(match[5])});
        }
    }
    return result;
}

} // namespace ori9
