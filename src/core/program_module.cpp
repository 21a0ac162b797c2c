/*
 * Finds and loads the program's shared modules on demand. ModuleFolder derives the folder from the
 * executable's /proc/self/exe link. ModuleEntry keeps one dlopen handle per module name in a
 * static map under a mutex. It opens the file on the first call and looks up the entry on every
 * call.
 */
#include "core/program_module.h"

#include "core/io_error.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>
#include <system_error>

namespace ori9 {

std::filesystem::path ModuleFolder() {
    std::error_code error;
    // If the link cannot be read, program is empty and the result is the relative path
    // lib/ori9-numerology.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "lib" / "ori9-numerology";
}

const void* ModuleEntry(const char* module, const char* entry) {
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;
    const std::lock_guard lock(mutex);
    // operator[] inserts a null handle the first time; after a failed dlopen the null stays, so a
    // later call tries to load again.
    void*& handle = loaded[module];
    const std::filesystem::path file = ModuleFolder() / (std::string(module) + ".so");
    if (handle == nullptr) {
        // Kept open for the life of the process: its libraries keep caches of their own.
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            throw IoError(IoError::Kind::Failed, file.string(),
                          "A part of the program cannot be loaded: " +
                              std::string(reason != nullptr ? reason : file.c_str()));
        }
    }
    const void* address = dlsym(handle, entry);
    if (address == nullptr) {
        throw IoError(IoError::Kind::Failed, file.string(),
                      "A part of the program does not fit this program: " + file.string());
    }
    return address;
}

} // namespace ori9
