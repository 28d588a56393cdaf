// Linked into the sanitized test executables. The address sanitizer hands
// the pages its allocator frees back to the system every few seconds, and
// the suites that paint a board thousands of times (their pictures, the
// texts' layouts) fault them in again at once: a fifth of the Qt suite's
// time went to that churn. The freed memory stays mapped instead; every
// check the sanitizers make is the same.
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() { return "allocator_release_to_os_interval_ms=-1"; }
