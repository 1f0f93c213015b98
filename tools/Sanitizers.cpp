// Linked into every program of the sanitize preset, so that the leak check reports our leaks and no others.

/// A graphics driver holds its memory in its own globals. Unloaded before the check, it would seem to have lost it all.
extern "C" int dlclose(void*)
{
    return 0;
}

/// SDL never frees what D-Bus allocates when it connects.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
