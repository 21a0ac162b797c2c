#include "texts/data_folder.h"

#include "texts/reading_catalog.h"
#include "texts/reading_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ori9 {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// How long a file is trusted without looking at it on disk again.
constexpr std::chrono::seconds kTrustFor{1};
// A file changed more recently than this may still be being written: look at every reading.
constexpr std::chrono::seconds kSettleTime{2};

// What tells that a file changed on disk: its modification time and its size.
struct FileStamp {
    long long seconds = 0;
    long long nanoseconds = 0;
    long long size = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const struct stat& info) {
    return FileStamp{static_cast<long long>(info.st_mtim.tv_sec),
                     static_cast<long long>(info.st_mtim.tv_nsec),
                     static_cast<long long>(info.st_size)};
}

std::optional<FileStamp> StampOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return StampOf(info);
}

// Changed on disk so recently that another change may follow (or the clock is behind it).
bool RecentlyChanged(const FileStamp& stamp) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return stamp.seconds + kSettleTime.count() >= static_cast<long long>(now.tv_sec);
}

// Keys are short words of capitals, digits, "_" and "-" (LKY23E, Y-5H, REP_4_2_1E). Only lines
// whose first ten characters look like that are indexed; a key that does not is looked for by
// reading the whole file, so the index never changes what a reading finds.
bool LooksLikeKey(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace

struct DataFolder::IndexedFile {
    FileStamp stamp;
    std::string content;
    struct KeyLine {
        std::size_t start; // where the line begins
        std::size_t next;  // where the line after it begins
    };
    std::unordered_map<std::string_view, std::vector<KeyLine>> keyLines; // by first 10 chars

    // Reads the whole file with one read of its size. nullopt when it cannot be read.
    static std::shared_ptr<IndexedFile> Read(const fs::path& path);
    void IndexKeyLines();
};

std::shared_ptr<DataFolder::IndexedFile> DataFolder::IndexedFile::Read(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    auto file = std::make_shared<IndexedFile>();
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        file->stamp = StampOf(info);
        file->content.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < file->content.size()) {
            const ssize_t got =
                ::read(fd, file->content.data() + done, file->content.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                ok = got == 0; // shorter than it was a moment ago: keep what is there
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        file->content.resize(done);
    }
    ::close(fd);
    if (!ok) {
        return nullptr;
    }
    file->IndexKeyLines();
    return file;
}

// Splits the lines as SplitLines does ("\n" ends a line, a "\r" before it is dropped).
void DataFolder::IndexedFile::IndexKeyLines() {
    const std::string_view text = content;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view prefix = line.substr(0, kKeyWidth);
        if (LooksLikeKey(prefix)) {
            keyLines[prefix].push_back({start, next});
        }
        start = next;
    }
}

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
    const auto cached = m_cache.find(fileName);
    if (cached != m_cache.end() && cached->second.settled &&
        std::chrono::steady_clock::now() - cached->second.checkedAt < kTrustFor) {
        return cached->second.file;
    }
    return Reload(std::string(fileName));
}

// Looks at the file on disk and reads it again when it changed (or was never read).
std::shared_ptr<const DataFolder::IndexedFile> DataFolder::Reload(const std::string& name) const {
    auto cached = m_cache.find(name);
    std::optional<FileStamp> stamp;
    if (cached != m_cache.end()) {
        stamp = StampOf(cached->second.path);
    }
    if (!stamp) { // first reading of this name, or the file went away: look again
        if (cached != m_cache.end()) {
            m_cache.erase(cached);
            cached = m_cache.end();
        }
        const std::optional<fs::path> path = Resolve(name);
        if (!path) {
            return nullptr;
        }
        cached = m_cache.emplace(name, CachedFile{*path, nullptr, {}, false}).first;
    }
    CachedFile& entry = cached->second;
    if (!entry.file || !stamp || entry.file->stamp != *stamp) {
        auto file = IndexedFile::Read(entry.path);
        if (!file) {
            m_cache.erase(cached);
            return nullptr;
        }
        entry.file = std::move(file);
    }
    entry.checkedAt = std::chrono::steady_clock::now();
    entry.settled = !RecentlyChanged(entry.file->stamp);
    return entry.file;
}

std::optional<Section> DataFolder::EditedSection(std::string_view fileName,
                                                 std::string_view key) const {
    if (!m_edits) {
        return std::nullopt;
    }
    auto lines = m_edits->EditedLines(fileName, key);
    if (!lines) {
        return std::nullopt;
    }
    Section section;
    section.lines = ReadingBytes(*lines, SectionLanguage(key));
    return section;
}

Section DataFolder::ReadSection(std::string_view fileName, std::string_view key) const {
    if (auto edited = EditedSection(fileName, key)) {
        return std::move(*edited);
    }
    return ReadShippedSection(fileName, key);
}

Section DataFolder::ReadShippedSection(std::string_view fileName, std::string_view key) const {
    Section section;
    const auto file = Load(fileName);
    if (!file) {
        section.fileFound = false;
        return section;
    }
    if (key.size() > kKeyWidth) {
        return section; // a key longer than ten characters can never match
    }
    if (!LooksLikeKey(key)) {
        return ReadSectionFromText(file->content, key);
    }
    const auto found = file->keyLines.find(key);
    if (found == file->keyLines.end()) {
        return section;
    }
    // Key lines alternate: opening, closing, opening, ...
    const std::string_view content = file->content;
    const std::vector<IndexedFile::KeyLine>& at = found->second;
    for (std::size_t i = 0; i < at.size(); i += 2) {
        const std::size_t end = i + 1 < at.size() ? at[i + 1].start : content.size();
        // The lines as SplitLines gives them, copied straight out of the file's text.
        for (std::size_t start = at[i].next; start < end;) {
            std::size_t stop = content.find('\n', start);
            if (stop == std::string_view::npos || stop > end) {
                stop = end; // the last line of a file without a final newline
            }
            std::string_view line = content.substr(start, stop - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            section.lines.emplace_back(line);
            start = stop + 1;
        }
    }
    section.unclosed = at.size() % 2 == 1;
    return section;
}

Section DataFolder::ReadSectionWithKeyWidth(std::string_view fileName, std::string_view key,
                                            std::size_t keyWidth) const {
    if (auto edited = EditedSection(fileName, key)) {
        return std::move(*edited);
    }
    const auto file = Load(fileName);
    if (!file) {
        Section missing;
        missing.fileFound = false;
        return missing;
    }
    return ReadSectionFromText(file->content, key, keyWidth);
}

fs::path ShippedFolder(const fs::path& programPath, std::string_view name) {
    const fs::path beside = programPath.parent_path() / name;
    const fs::path installed =
        programPath.parent_path().parent_path() / "share" / "ori9-numerology" / name;
    std::error_code error;
    if (!fs::is_directory(beside, error) && fs::is_directory(installed, error)) {
        return installed;
    }
    return beside;
}

} // namespace ori9
