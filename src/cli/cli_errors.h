#pragma once

#include <string>

namespace ori9 {

// A refusal: the program's message for stderr, and exit code 2.
struct Refusal {
    std::string message;
    bool withJson = false; // the JSON written so far is printed too (name and date)
};

// A usage error: exit code 1.
struct UsageError {
    std::string message;
};

} // namespace ori9
