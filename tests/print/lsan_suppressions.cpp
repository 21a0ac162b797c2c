// Fontconfig keeps its configuration and font list for the life of the process; what it
// still holds at exit is not a leak of the program's. Read by LeakSanitizer, when present,
// so seen from outside the program although its symbols are hidden by default.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions();
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
