#include "texts/data_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include <sys/stat.h>

namespace ori9 {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// What tells that a file changed on disk: its modification time and its size.
struct FileStamp {
    long long seconds = 0;
    long long nanoseconds = 0;
    long long size = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

namespace {

// One stat call per reading: the report reads hundreds of sections in a row.
std::optional<FileStamp> StampOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{static_cast<long long>(info.st_mtim.tv_sec),
                     static_cast<long long>(info.st_mtim.tv_nsec),
                     static_cast<long long>(info.st_size)};
}

} // namespace

struct DataFolder::IndexedFile {
    fs::path path;
    FileStamp stamp;
    std::string content;
    std::vector<std::string_view> lines; // views into content
    std::unordered_map<std::string_view, std::vector<std::size_t>>
        keyLines; // first 10 chars -> line numbers
};

DataFolder::DataFolder(fs::path root) : m_root(std::move(root)) {}

std::optional<fs::path> DataFolder::Resolve(std::string_view fileName) const {
    if (fileName.empty() || fileName.find('/') != std::string_view::npos ||
        fileName.find('\\') != std::string_view::npos || fileName == "." || fileName == "..") {
        return std::nullopt; // only plain names inside the data folder
    }
    std::error_code error;
    const fs::path exact = m_root / fs::path(std::string(fileName));
    if (fs::is_regular_file(exact, error)) {
        return exact;
    }
    const std::string wanted = Lower(fileName);
    for (fs::directory_iterator it(m_root, error), end; !error && it != end; it.increment(error)) {
        if (Lower(it->path().filename().string()) == wanted && it->is_regular_file(error)) {
            return it->path();
        }
    }
    return std::nullopt;
}

std::optional<std::string> DataFolder::ReadFile(std::string_view fileName) const {
    const auto file = Load(fileName);
    if (!file) {
        return std::nullopt;
    }
    return file->content;
}

std::shared_ptr<const DataFolder::IndexedFile> DataFolder::Load(std::string_view fileName) const {
    const std::string name(fileName);
    std::optional<fs::path> path;
    std::optional<FileStamp> stamp;
    if (const auto known = m_resolved.find(name); known != m_resolved.end()) {
        path = known->second;
        stamp = StampOf(*path);
    }
    if (!stamp) { // first reading of this name, or the file went away: look again
        path = Resolve(fileName);
        stamp = path ? StampOf(*path) : std::nullopt;
        if (!stamp) {
            m_resolved.erase(name);
            return nullptr;
        }
        m_resolved[name] = *path;
    }
    const std::string cacheKey = path->string();
    if (auto cached = m_cache.find(cacheKey);
        cached != m_cache.end() && cached->second->stamp == *stamp) {
        return cached->second;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    auto file = std::make_shared<IndexedFile>();
    file->path = *path;
    file->stamp = *stamp;
    file->content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    file->lines = SplitLines(file->content);
    for (std::size_t i = 0; i < file->lines.size(); ++i) {
        file->keyLines[file->lines[i].substr(0, kKeyWidth)].push_back(i);
    }
    m_cache[cacheKey] = file;
    return file;
}

Section DataFolder::ReadSection(std::string_view fileName, std::string_view key) const {
    Section section;
    const auto file = Load(fileName);
    if (!file) {
        section.fileFound = false;
        return section;
    }
    if (key.size() > kKeyWidth) {
        return section; // a key longer than ten characters can never match
    }
    const auto found = file->keyLines.find(key);
    if (found == file->keyLines.end()) {
        return section;
    }
    // Key lines alternate: opening, closing, opening, ...
    const std::vector<std::size_t>& at = found->second;
    for (std::size_t i = 0; i < at.size(); i += 2) {
        const std::size_t end = i + 1 < at.size() ? at[i + 1] : file->lines.size();
        for (std::size_t line = at[i] + 1; line < end; ++line) {
            section.lines.emplace_back(file->lines[line]);
        }
    }
    section.unclosed = at.size() % 2 == 1;
    return section;
}

Section DataFolder::ReadSectionWithKeyWidth(std::string_view fileName, std::string_view key,
                                            std::size_t keyWidth) const {
    const auto file = Load(fileName);
    if (!file) {
        Section missing;
        missing.fileFound = false;
        return missing;
    }
    return ReadSectionFromText(file->content, key, keyWidth);
}

fs::path DataFolderBeside(const fs::path& programPath) {
    return programPath.parent_path() / "data";
}

} // namespace ori9
