// Built into every program when it is made with the address sanitizer.

extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    // The runtime's own bookkeeping of thread-local blocks that libraries opened later allocate guesses their bounds
    // from a header older C libraries wrote in front of them. Today's writes none, so a block that happens to start 16
    // bytes into a page is read as spanning nonsense, and the leak check at exit crashes on it. Those blocks come from
    // the heap, so the leak check finds them, and what they point to, without that bookkeeping.
    return "intercept_tls_get_addr=0";
}
