#pragma once

#include "bake/common/bakery.h"

#include <map>

namespace bake {

/// What each job of one step last made, and from what. It owns those files: one that drops out of it is deleted.
class Ledger {
public:
    Ledger(Path root, std::string_view step);

    bool IsUpToDate(const Job& job) const;

    /// Writes the job's files and notes them at once, so an interrupted bake keeps its progress.
    void Store(const Job& job, const std::vector<Output>& outputs);

    void KeepOnly(const std::vector<Job>& jobs);

private:
    struct Entry {
        std::uint64_t stamp = 0;
        std::vector<Path> files;
    };

    void RemoveUnclaimed(const std::vector<Path>& files) const;
    void Save() const;

    Path _root;
    Path _file;
    std::map<std::string, Entry> _entries;
};

} // namespace bake
