/*
 * Remembers, for one step, which stamp each job last had and which files it made, in a text file
 * under `.bake`. Each line holds a quoted job name, the stamp and the quoted paths. Job names must
 * be unique within a step, since they are the keys.
 */
#include "bake/common/ledger.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

namespace bake {

Ledger::Ledger(Path root, std::string_view step) : _root(std::move(root)), _file(_root / ".bake" / step) {
    // A missing file yields no lines, so the ledger starts empty and every job counts as stale.
    std::ifstream stream(_file);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        std::string name;
        Entry entry;
        fields >> std::quoted(name) >> entry.stamp;
        for (Path file; fields >> file;) {
            entry.files.push_back(file);
        }
        _entries[name] = entry;
    }
}

bool Ledger::IsUpToDate(const Job& job) const {
    const auto found = _entries.find(job.name);
    return found != _entries.end() && found->second.stamp == job.stamp.Value() &&
           std::ranges::all_of(found->second.files, [this](const Path& file) { return exists(_root / file); });
}

// Takes no lock, so callers on several threads must take turns. Saving after each job keeps
// finished work if a later one fails.
void Ledger::Store(const Job& job, const std::vector<Output>& outputs) {
    Entry entry{.stamp = job.stamp.Value()};
    for (const Output& output : outputs) {
        WriteFile(_root / output.path, output.bytes);
        entry.files.push_back(output.path);
    }
    // The new entry is in place before the old files are checked. If a job made a and b and now
    // makes a and c, a is still claimed and only b is deleted.
    RemoveUnclaimed(std::exchange(_entries[job.name], entry).files);
    Save();
}

void Ledger::KeepOnly(const std::vector<Job>& jobs) {
    std::vector<Path> orphans;
    const auto dropped = std::erase_if(_entries, [&](const auto& item) {
        const auto& [name, entry] = item;
        const bool isGone = std::ranges::find(jobs, name, &Job::name) == jobs.end();
        if (isGone) {
            orphans.insert(orphans.end(), entry.files.begin(), entry.files.end());
        }
        return isGone;
    });
    if (dropped > 0) {
        // The entries are already gone here, so only surviving jobs can claim a file.
        RemoveUnclaimed(orphans);
        Save();
    }
}

void Ledger::RemoveUnclaimed(const std::vector<Path>& files) const {
    for (const Path& file : files) {
        const auto claims = [&](const auto& item) { return std::ranges::count(item.second.files, file) > 0; };
        if (std::ranges::none_of(_entries, claims)) {
            // A file that has already disappeared is no error.
            remove(_root / file);
        }
    }
}

void Ledger::Save() const {
    std::ostringstream text;
    for (const auto& [name, entry] : _entries) {
        text << std::quoted(name) << ' ' << entry.stamp;
        for (const Path& file : entry.files) {
            text << ' ' << file;
        }
        text << '\n';
    }
    WriteFile(_file, text.str());
}

} // namespace bake
