#pragma once

#include "core/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// One name of the baby-name lists.
struct BabyName {
    std::string NameE;
    std::string MeanE;
    std::string alpha; // first-alpha group, e.g. "A", "BH", "SH"
    int num = 0;       // name number 1-9
};

// Reads a list in the shipped layout: the header "NameE,MeanE,alpha,num", then one
// name per line. Refused, with the line named, on a malformed line.
Result<std::vector<BabyName>> ParseBabyNames(std::string_view csv);

// The lists lie in this folder of the data folder.
inline constexpr const char* kBabyNamesFolder = "babynames";
inline constexpr const char* kBoysNamesFile = "Mal.csv";
inline constexpr const char* kGirlsNamesFile = "Fem.csv";

} // namespace ori9
