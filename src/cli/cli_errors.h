#pragma once

#include <exception>
#include <string>
#include <utility>

namespace ori9 {

// The one family of errors a command throws. The dispatcher prints the message on
// stderr and ends with the exit code: 2 for refused input, 1 for a wrong command line.
class CliError : public std::exception {
  public:
    CliError(std::string text, int exit) : message(std::move(text)), exitCode(exit) {}
    const char* what() const noexcept override { return message.c_str(); }

    std::string message;
    int exitCode;
};

// Input the program refuses, with its own message: exit code 2.
class Refusal : public CliError {
  public:
    Refusal(std::string text, bool json = false) : CliError(std::move(text), 2), withJson(json) {}

    bool withJson; // the JSON written so far is printed too (name, date, batch)
};

// A command line that does not say what to do: exit code 1.
class UsageError : public CliError {
  public:
    explicit UsageError(std::string text) : CliError(std::move(text), 1) {}
};

// What the operator is told of an error a command let through, and the exit code: a
// CliError as it is, an IoError by its message with 2, anything else as a failure with 2.
// The dispatcher tells every error through it, and so does a batch for the client it stops
// at.
struct ToldError {
    std::string message;
    int exitCode;
};
ToldError Told(const std::exception_ptr& error);

} // namespace ori9
