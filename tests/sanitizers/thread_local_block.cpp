// A library opened late, whose thread-local block the C library takes from the heap.

thread_local char block[24];

extern "C" __attribute__((visibility("default"))) char* TouchBlock() {
    block[0] = 1;
    return block;
}
