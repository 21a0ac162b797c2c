// The program's layers only look down: the rules (plain C++) know nothing of the stores,
// the services or the screens; shared screen helpers know no screen; an area's screens
// know no other area's screens; the shell knows the screens; the app knows the shell.
// This test reads every #include of src/ and fails on one that looks up.
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Layer {
    int rank;
    std::string group; // includes between two files of one rank stay inside a group
};

// The layer of a file, from its path below src/ ("core/date.h", "charts/ui/chart_table.h").
std::optional<Layer> LayerOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    const std::string folder = path.substr(0, slash);
    const bool screen = path.compare(slash, 4, "/ui/") == 0;
    // The byte codecs (the Hindi font bytes, Windows-1252) know nothing of numerology: they
    // sit below the core.
    if (folder == "codecs") {
        return Layer{0, "codecs"};
    }
    if (folder == "core") {
        return Layer{1, "core"};
    }
    if (folder == "texts") {
        return Layer{2, "texts"};
    }
    // The PDF device (Pango and Cairo, no Qt) sits beside the stores: over the print rules,
    // under the command line and the screens.
    if (path.starts_with("print/pdf/")) {
        return Layer{4, "pdf"};
    }
    static const char* const kAreas[] = {"reports", "daily",  "matching", "numbers", "babynames",
                                         "records", "charts", "print",    "tools"};
    for (const char* area : kAreas) {
        if (folder == area) {
            if (!screen) {
                return Layer{3, "rules"}; // the rule areas may use each other's rules
            }
            // The print layer's painting and dialogs are shared by every printing screen.
            return folder == "print" ? Layer{6, "ui"} : Layer{7, folder};
        }
    }
    if (folder == "store") {
        return Layer{4, "store"};
    }
    if (folder == "cli" || folder == "services") {
        return Layer{5, folder};
    }
    if (folder == "ui") {
        return Layer{6, "ui"};
    }
    if (folder == "shell") {
        return Layer{8, "shell"};
    }
    if (folder == "app") {
        return Layer{9, "app"};
    }
    return std::nullopt;
}

// Why `from` may not include `included`, or "" when it may.
std::string LayerFault(const std::string& from, const std::string& included) {
    const auto own = LayerOf(from);
    const auto other = LayerOf(included);
    if (!own || !other) {
        return {};
    }
    if (other->rank > own->rank) {
        return from + " looks up at " + included;
    }
    if (other->rank == own->rank && other->group != own->group) {
        return from + " reaches sideways into " + included;
    }
    return {};
}

TEST(Layers, TheRuleReadsIncludesAsIntended) {
    const struct {
        const char* from;
        const char* included;
        bool allowed;
    } cases[] = {
        {"core/person.cpp", "core/repetition.h", true},
        {"core/person.cpp", "reports/repetition.h", false},         // the core reaching up
        {"core/relationship.cpp", "codecs/bhasha.h", true},         // the codecs are below the core
        {"core/relationship.cpp", "texts/bhasha_literal.h", false}, // texts, not a codec
        {"codecs/bhasha_decoder.cpp", "codecs/bhasha_tables.h", true},
        {"codecs/bhasha_encoder.cpp", "codecs/cp1252.h", true},
        {"codecs/bhasha_tables.cpp", "texts/section_reader.h", false}, // a codec reaching up
        {"core/hindi_text.cpp", "codecs/cp1252.h", true},
        {"core/name_number.cpp", "texts/section_reader.h", false},
        {"texts/keys.cpp", "core/date.h", true},
        {"reports/schedule.cpp", "daily/day_class.h", true},
        {"reports/schedule.cpp", "services/clock.h", false},
        {"charts/ui/bad_numbers_chart.cpp", "ui/fonts.h", true},
        {"charts/ui/bad_numbers_chart.cpp", "shell/ui/fonts.h", false},
        {"charts/ui/bad_numbers_chart.cpp", "reports/ui/report_window.h", false},
        {"reports/ui/report_window.cpp", "print/ui/painting_device.h", true},
        {"ui/fonts.cpp", "charts/ui/chart_table.h", false},
        {"shell/ui/screen_openers.cpp", "charts/ui/letter_value_chart.h", true},
        {"cli/cli.cpp", "store/client_store.h", true},
        {"print/pdf/pdf_device.cpp", "print/page_geometry.h", true},
        {"print/page_writer.cpp", "print/pdf/pdf_device.h", false},        // the rules reaching up
        {"print/pdf/pdf_device.cpp", "print/ui/painting_device.h", false}, // no Qt below the ui
        {"print/pdf/pdf_device.cpp", "store/client_store.h", false},
        {"print/ui/pdf_file.cpp", "print/pdf/pdf_file_writer.h", true},
        {"cli/cli.cpp", "services/messages.h", false},
        {"app/main.cpp", "shell/ui/main_window.h", true},
        {"shell/ui/main_window.cpp", "app/main.cpp", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayerFault(c.from, c.included).empty(), c.allowed)
            << c.from << " -> " << c.included;
    }
}

TEST(Layers, NoFileOfTheProgramIncludesFromALayerAboveIt) {
    const fs::path source = fs::path(ORI9_SOURCE_ROOT) / "src";
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> faults;
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        ++filesRead;
        const std::string from = fs::relative(entry.path(), source).generic_string();
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            std::smatch match;
            if (std::regex_search(line, match, include)) {
                if (std::string fault = LayerFault(from, match[1]); !fault.empty()) {
                    faults.push_back(fault);
                }
            }
        }
    }
    EXPECT_GT(filesRead, 50) << "the source folder was not found at " << source;
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

// A new folder under src/ gets its place in the layers before its first file is built.
TEST(Layers, EveryFolderOfTheProgramHasALayer) {
    const fs::path source = fs::path(ORI9_SOURCE_ROOT) / "src";
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        ++filesRead;
        const std::string path = fs::relative(entry.path(), source).generic_string();
        EXPECT_TRUE(LayerOf(path).has_value()) << path << " lies in a folder with no layer";
    }
    EXPECT_GT(filesRead, 50) << "the source folder was not found at " << source;
}

TEST(Layers, AFolderTheRuleDoesNotKnowHasNoLayer) {
    EXPECT_FALSE(LayerOf("plugins/loader.cpp").has_value());
    EXPECT_FALSE(LayerOf("main.cpp").has_value());
    EXPECT_TRUE(LayerOf("codecs/cp1252.h").has_value());
}

// The rules, the stores, the PDF device and the command line build without Qt.
TEST(Layers, NothingBelowTheScreensIncludesQt) {
    const fs::path source = fs::path(ORI9_SOURCE_ROOT) / "src";
    const std::regex qtInclude(R"(^\s*#\s*include\s*<Q[A-Za-z]*>)");
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string from = fs::relative(entry.path(), source).generic_string();
        const auto layer = LayerOf(from);
        if (!layer || layer->rank >= 5 || from.find("/ui/") != std::string::npos) {
            continue;
        }
        ++filesRead;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            EXPECT_FALSE(std::regex_search(line, qtInclude)) << from << ": " << line;
        }
    }
    EXPECT_GT(filesRead, 20);
}

} // namespace
