/// Fontconfig keeps its configuration until the process ends, behind offsets that LeakSanitizer cannot follow.
/// SDL never shuts D-Bus down, since other libraries in the process may be using it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The summary of what was suppressed would end up in the output that tests compare.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
