#pragma once

#include "records/client_record.h"

#include <string>
#include <string_view>
#include <vector>

// How the client registers (the file and the server) keep texts, so that both read and
// write them alike.
namespace ori9 {

// A register holds UTF-8. A client's name is Windows-1252 bytes in the program and goes
// through these; addresses, the Devanagari name and the letterhead are UTF-8 already and
// are stored as they are.
std::string ToStoredText(const std::string& bytes);
std::string FromStoredText(std::string utf8);

// Edited lines are kept as one text, a line per line.
std::string JoinStoredLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitStoredLines(const std::string& text);

// Refuses a client that does not keep the rules of every client (records/client_validation.h):
// an IoError naming the client, the register (`where`) and why. Both registers call it
// before they store a client, so that neither keeps what the other would refuse.
void RefuseUnkeptClient(const ClientRecord& record, const std::string& where);

// The program's spelling of a file, so that "gn1.txt" and "Gn1.TXT" are one section.
std::string StoredFileName(std::string_view file);

} // namespace ori9
