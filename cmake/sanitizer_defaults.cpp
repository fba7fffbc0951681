// The settings that every program of the sanitized build starts with; ASAN_OPTIONS can still add to them.
//
// The address sanitizer of g++ 12 learns where a loaded library's thread-local block lies from a header that glibc no
// longer writes in front of it. Where the block starts 16 bytes into a page, it reads the allocator's own header
// instead, and the leak check at exit scans a range that is not there and dies (now and then, as the heap falls).
// Not following those blocks loses nothing: they are reached from the threads' own storage, which is still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
