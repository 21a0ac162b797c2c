#pragma once

#include <string>
#include <string_view>

namespace ori9 {

// Where the client register is: a folder on this computer (the encrypted file in it) or
// a database server, written as a PostgreSQL address ("postgresql://desk@server/ori9") or
// as its key=value form ("host=server dbname=ori9").
bool IsServerAddress(std::string_view location);

// The address with any password taken out, as it may be shown, kept in the settings or
// named in a message. Passwords travel in the server's own files (.pgpass, a service
// file) or its environment, never through the program.
std::string WithoutPassword(std::string_view address);

// Any text (a message, a command line) with the password of every address in it taken out:
// the password of postgresql://user:password@host and every password=... word or
// parameter, wherever they stand.
std::string WithoutPasswords(std::string_view text);

// Whether the address carries a password (in the URI's user part, a password= parameter or
// a password= word), which the program refuses to use.
bool HoldsPassword(std::string_view address);

} // namespace ori9
