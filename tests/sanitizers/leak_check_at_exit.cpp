// Lays the heap out so that a late library's thread-local block starts 16 bytes into a page, then exits: the leak
// check at exit must get through. Says it skipped where the heap could not be laid out so.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

constexpr int Skipped = 77;
constexpr std::size_t BlockSize = 24;
constexpr int MostTries = 1 << 16;

std::uintptr_t PageOffset(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address) & 0xfff;
}

/// Kept reachable, so that they are not leaks.
void* taken[MostTries];

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    void* const library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return EXIT_FAILURE;
    }
    const auto touch = reinterpret_cast<char* (*)()>(dlsym(library, "TouchBlock"));

    // The block is taken at its first use. Blocks of one size come one after the other, each 48 bytes on from the
    // last, so the next starts 16 bytes into a page once this one is 32 bytes short of it.
    int count = 0;
    while (count < MostTries && PageOffset(taken[count++] = std::malloc(BlockSize)) != 0x1000 - 32) {
    }
    const char* const block = touch();
    if (PageOffset(block) != 16) {
        std::fprintf(stderr, "The block is at %#zx into its page.\n", std::size_t(PageOffset(block)));
        return Skipped;
    }
    return EXIT_SUCCESS;
}
