#pragma once

#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace ori9 {

// The one JSON object a run printed on stdout; a run that printed anything else fails the
// test and gives an empty object.
inline nlohmann::json OutJson(const CliRun& run) {
    const nlohmann::json parsed = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_TRUE(parsed.is_object()) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

// Every item of a --layout object (print, print-days, print-match, letters), page after
// page and line after line.
inline std::vector<nlohmann::json> LayoutItems(const nlohmann::json& layout) {
    std::vector<nlohmann::json> items;
    for (const auto& page : layout.value("pages", nlohmann::json::array())) {
        for (const auto& line : page.at("lines")) {
            for (const auto& item : line.at("items")) {
                items.push_back(item);
            }
        }
    }
    return items;
}

// The texts of those items, in the same order.
inline std::vector<std::string> LayoutTexts(const nlohmann::json& layout) {
    std::vector<std::string> texts;
    for (const nlohmann::json& item : LayoutItems(layout)) {
        texts.push_back(item.at("text").get<std::string>());
    }
    return texts;
}

// How many of `texts` are exactly `text`.
inline std::size_t CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

} // namespace ori9
