// Built into ori9-cli under the sanitizers only. Fontconfig keeps its configuration and
// font list for the life of the process; what it still holds at exit is not a leak of the
// program's. Read by LeakSanitizer, so seen from outside although symbols are hidden.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions();
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
