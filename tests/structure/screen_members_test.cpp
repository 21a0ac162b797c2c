// Screens name their widgets for what they hold: no member or variable is still called by
// the old program's numbered control names (Text1, Combo2, List1, Check3, Command1 ...),
// which survive only as object names. The main window and the main screen keep no public
// data: other screens are given values and callbacks.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A line of code without its string literals and its comment.
std::string CodeOf(const std::string& line) {
    static const std::regex literal(R"("(?:\\.|[^"\\])*")");
    std::string code = std::regex_replace(line, literal, "\"\"");
    const auto comment = code.find("//");
    return comment == std::string::npos ? code : code.substr(0, comment);
}

// The data members declared in the public part of `className` in a header: lines at the
// class's member indent that declare a name and end in ';' without a parameter list.
std::vector<std::string> PublicDataMembers(const std::string& header,
                                           const std::string& className) {
    static const std::regex access(R"(^  (public|protected|private):\s*$)");
    static const std::regex member(
        R"(^    [A-Za-z_][\w:<>,\s\*&]*[\s\*&]\w+(\s*=[^;]*|\{\})?;\s*$)");
    std::vector<std::string> found;
    std::istringstream lines(header);
    std::string line;
    bool inClass = false;
    bool inPublic = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("class " + className + " ")) {
            inClass = true;
            continue;
        }
        if (!inClass) {
            continue;
        }
        if (line == "};") {
            break;
        }
        std::smatch match;
        if (std::regex_match(line, match, access)) {
            inPublic = match[1] == "public";
            continue;
        }
        const std::string code = CodeOf(line);
        // A parameter list before any initialiser makes it a function.
        const std::string declared = code.substr(0, code.find('='));
        if (inPublic && declared.find('(') == std::string::npos &&
            !code.starts_with("    using ") && !code.starts_with("    static constexpr ") &&
            std::regex_match(code, member)) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(ScreenMembers, NoNameIsAnOldNumberedControlName) {
    static const std::regex numbered(
        R"(\b(Text|Combo|List|Check|Command|Option|Label|Frame|Picture)[0-9]+\b)");
    const fs::path source = fs::path(ORI9_SOURCE_ROOT) / "src";
    std::vector<std::string> found;
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        ++filesRead;
        std::istringstream lines(Read(entry.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (std::regex_search(CodeOf(line), numbered)) {
                found.push_back(fs::relative(entry.path(), source).string() + ":" +
                                std::to_string(number) + ": " + line);
            }
        }
    }
    EXPECT_GT(filesRead, 100);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(ScreenMembers, TheMainWindowAndTheMainScreenKeepNoPublicData) {
    const fs::path shell = fs::path(ORI9_SOURCE_ROOT) / "src" / "shell" / "ui";
    for (const auto& [file, className] :
         {std::pair{"main_window.h", "MainWindow"}, std::pair{"main_screen.h", "MainScreen"}}) {
        const std::string header = Read(shell / file);
        ASSERT_NE(header.find("class " + std::string(className) + " "), std::string::npos) << file;
        EXPECT_EQ(PublicDataMembers(header, className), std::vector<std::string>{}) << file;
    }
}

// The reader of public members finds one where there is one.
TEST(ScreenMembers, APublicDataMemberIsFound) {
    const std::string header = "class MainWindow : public QMainWindow {\n"
                               "    Q_OBJECT\n"
                               "  public:\n"
                               "    explicit MainWindow(Services services);\n"
                               "    QString lng = QStringLiteral(\"English\");\n"
                               "    QString shw; // Show-menu selector\n"
                               "    int pg = 0;\n"
                               "    std::array<QCheckBox*, 12> Check{};\n"
                               "    MainScreen& Screen() { return *m_screen; }\n"
                               "  private:\n"
                               "    MainScreen* m_screen = nullptr;\n"
                               "};\n";
    EXPECT_EQ(PublicDataMembers(header, "MainWindow"),
              (std::vector<std::string>{"    QString lng = QStringLiteral(\"English\");",
                                        "    QString shw; // Show-menu selector", "    int pg = 0;",
                                        "    std::array<QCheckBox*, 12> Check{};"}));
}

} // namespace
