#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace ori9 {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data()); // made at once, so no two tests share one
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const char* name) const { return m_path / name; }

    // Writes a file of the folder, bytes as given.
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(m_path / name, std::ios::binary) << content;
    }

  private:
    std::filesystem::path m_path;
};

} // namespace ori9
