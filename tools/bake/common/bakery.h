#pragma once

#include "bake/common/files.h"
#include "bake/common/stamp.h"

#include <functional>

namespace bake {

/// A file a job has made. Its path is relative to the folder being baked into.
struct Output {
    Path path;
    std::string bytes;
};

/// One piece of content. `make` may run on any thread, and gives the same bytes whenever `stamp` is the same.
struct Job {
    std::string name;
    Stamp stamp;
    std::function<std::vector<Output>()> make;
};

/// Where content comes from and goes to, and the runner that keeps the one up to date with the other.
struct Bakery {
    Path from;
    Path to;
    int threads = 1;

    /// Runs the jobs whose stamp has changed or whose files are missing, and removes what `step` made before and makes
    /// no longer. Silent when there is nothing to do. A failed job throws; what was finished before it is kept.
    void Run(std::string_view step, const std::vector<Job>& jobs) const;
};

} // namespace bake
