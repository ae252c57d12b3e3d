#pragma once

#include "bake/common/files.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string_view>

namespace bake {

/// A digest of everything a job's result depends on. The job runs again when, and only when, its stamp changes.
class Stamp {
public:
    /// Starts from the code in "common" and in the named folders of this tool: `Stamp::OfCode({"draw", "cats"})`.
    static Stamp OfCode(std::initializer_list<std::string_view> folders);

    [[nodiscard]] Stamp With(std::string_view bytes) const;

    /// Adds the name and contents of each file.
    [[nodiscard]] Stamp WithFiles(const std::vector<Path>& files) const;

    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0;
};

/// Each folder of this tool with a digest of its sources. Written by the build.
std::map<std::string_view, std::string_view> CodeDigests();

} // namespace bake
