// Sanitizer defaults of every fuzz target; ASAN_OPTIONS given on a run still override them.
// A small quarantine keeps freed memory in use again soon: a target allocates a lot per input,
// and with the default 256 MB each allocation touches fresh pages for the first minutes.
// Leaks are looked for, as in every run.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:quarantine_size_mb=16";
}
