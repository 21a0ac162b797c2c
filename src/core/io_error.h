#pragma once

#include <stdexcept>
#include <string>

namespace ori9 {

// The one exception the I/O layers throw (stores, files, PDF output): a file, a server or
// a device that cannot be used. The message is written for the user and names the place
// (a file path, or a server address without its password); screens show it as it is and
// ori9-cli prints it and exits with 2. Rules never throw it: they return values.
class IoError : public std::runtime_error {
  public:
    enum class Kind {
        Missing,      // the file or database is not there
        WrongKey,     // the password or passphrase does not fit, or it is not a store
        NewerVersion, // made by a newer program
        Damaged,      // there but broken (empty, cut short, failing its check)
        Unreachable,  // a server that does not answer, refuses or needs TLS it lacks
        Failed,       // anything else the engine or system reports
    };

    IoError(Kind kind, std::string where, const std::string& message)
        : std::runtime_error(message), m_kind(kind), m_where(std::move(where)) {}

    Kind kind() const { return m_kind; }
    // The file path or server address the message is about (never a password).
    const std::string& where() const { return m_where; }

  private:
    Kind m_kind;
    std::string m_where;
};

} // namespace ori9
