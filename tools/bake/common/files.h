#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// The whole of a file. Throws if it cannot be read.
std::string ReadFile(const Path& file);

/// Writes under a temporary name and renames, so a reader never meets half a file. Makes missing folders.
void WriteFile(const Path& file, std::string_view bytes);

/// The files directly in `folder` that end in `extension` (".svg"), sorted. A missing folder has none.
std::vector<Path> FilesIn(const Path& folder, std::string_view extension);

/// The folders directly in `folder`, sorted.
std::vector<Path> FoldersIn(const Path& folder);

} // namespace bake
