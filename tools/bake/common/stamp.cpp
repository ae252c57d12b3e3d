/*
 * Chains hashes into one number, each step returning a new stamp and leaving the old one as it
 * was.
 */
#include "bake/common/stamp.h"

#include <fmt/format.h>

namespace bake {

Stamp Stamp::OfCode(std::initializer_list<std::string_view> folders) {
    const auto digests = CodeDigests();
    Stamp stamp = Stamp().With(digests.at("common"));
    for (const std::string_view folder : folders) {
        if (!digests.contains(folder)) {
            throw std::logic_error(fmt::format("the bake tool has no folder \"{}\"", folder));
        }
        stamp = stamp.With(digests.at(folder));
    }
    return stamp;
}

Stamp Stamp::With(std::string_view bytes) const {
    constexpr std::uint64_t Prime = 0x100000001b3;
    Stamp next;
    // Multiplying the running value before mixing in the next hash makes the order of additions
    // count.
    next._value = (_value + 1) * Prime ^ std::hash<std::string_view>()(bytes);
    return next;
}

Stamp Stamp::WithFiles(const std::vector<Path>& files) const {
    Stamp next = *this;
    for (const Path& file : files) {
        // Only the file's own name counts, so moving its folder leaves the stamp alone.
        next = next.With(file.filename().string()).With(ReadFile(file));
    }
    return next;
}

} // namespace bake
