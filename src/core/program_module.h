// Parts of the program kept in shared modules of their own (the register on a database
// server with its client library, the PDF writer with Pango and Cairo), loaded the first
// time they are used: a run that never uses one never loads its libraries, and the program
// starts without them.
#pragma once

#include <filesystem>

namespace ori9 {

// The folder the modules are kept in: lib/ori9-numerology beside the folder of the running
// program (build/bin and build/lib/ori9-numerology, or <prefix>/bin and
// <prefix>/lib/ori9-numerology once installed).
std::filesystem::path ModuleFolder();

// The entry of `module` (its file name without ".so"): the address of its exported `entry`,
// loaded once for the life of the process (safe from any thread). Throws IoError (Failed)
// naming the module's file when it is missing or cannot be loaded.
const void* ModuleEntry(const char* module, const char* entry);

} // namespace ori9
