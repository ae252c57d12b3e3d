/*
 * Reads, writes and lists files for the bake, with failures to read or write a file reported as
 * exceptions that name it.
 */
#include "bake/common/files.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace bake {
namespace {

template <typename Predicate>
std::vector<Path> List(const Path& folder, Predicate isWanted) {
    std::vector<Path> found;
    if (!is_directory(folder)) {
        return found;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (isWanted(entry)) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order, so sorting is what makes results repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // If opening failed, the size is 0 and the read below still fails and throws. An empty file
    // reads zero bytes successfully.
    std::string bytes(stream ? file_size(file) : 0, '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    // A bare file name has no parent path; making it absolute gives one.
    create_directories(absolute(file).parent_path());
    // Staying in the same folder lets the rename replace the file in one step. The process id
    // keeps two processes apart, but not two threads writing the same file.
    const Path temporary = fmt::format("{}.{}.part", file.string(), getpid());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a full disk shows up in the check that follows.
    stream.close();
    if (!stream) {
        remove(temporary);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    rename(temporary, file);
}

std::vector<Path> FilesIn(const Path& folder, std::string_view extension) {
    return List(folder,
                [&](const auto& entry) { return entry.is_regular_file() && entry.path().extension() == extension; });
}

std::vector<Path> FoldersIn(const Path& folder) {
    return List(folder, [](const auto& entry) { return entry.is_directory(); });
}

} // namespace bake
