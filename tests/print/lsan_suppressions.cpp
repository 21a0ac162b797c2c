// Fontconfig keeps its configuration and font list for the life of the process; what it
// still holds at exit is not a leak of the program's. Read by LeakSanitizer, when present.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
