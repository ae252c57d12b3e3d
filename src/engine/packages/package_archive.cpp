/*
 * Unpacks a zip held in memory into a map from name to contents. `Open` reads the directory,
 * `List` checks every entry in it, and only then does `Extract` inflate the files one by one. The
 * first failed check throws, so a caller gets all the files or none.
 */
#include "engine/packages/package_archive.h"

#include "engine/assets/content.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <zip.h>

namespace lanternook {
namespace {

constexpr std::size_t LongestName = 64;
constexpr zip_int64_t MostFiles = 512;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool isFine, const char* otherwise) {
    if (!isFine)
        throw ContentError(otherwise);
}

Archive Open(std::string_view zip) {
    Require(zip.size() <= MostPackageBytes, "The package is too large");
    // The library opens no bytes at all as an empty zip, but even an empty zip has its closing record.
    if (zip.empty())
        throw NotAZip("The package is empty");
    // The 0 leaves the bytes with the caller. Libzip reads them in place, so they must outlive the
    // archive.
    zip_source_t* const source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    // An opened archive owns its source, but after a failed opening the source is still ours to
    // free.
    if (!archive)
        zip_source_free(source);
    if (!archive)
        throw NotAZip("The package is no zip file");
    return archive;
}

std::vector<zip_stat_t> List(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    Require(count >= 0 && count <= MostFiles, "The package holds too many files");

    std::vector<zip_stat_t> entries(count);
    std::size_t room = MostPackageBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t& entry = entries[index];
        // The raw flag gives the name as it is stored, without conversion, so those very bytes are
        // checked.
        Require(zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &entry) == 0, "The package cannot be listed");
        // This also refuses folder entries, whose names end in a slash.
        Require(entry.name && IsPlainName(entry.name), "The package holds a file whose name is not plain");
        Require(entry.comp_method == ZIP_CM_STORE || entry.comp_method == ZIP_CM_DEFLATE,
                "The package is packed in an unknown way");
        // Comparing with the room left, and not with a running sum, cannot overflow however large
        // a size is claimed. Of 32 MB, files of 20 and 10 leave 2, so a third of 3 is refused.
        Require(entry.size <= room, "The package unpacks too large");
        room -= entry.size;
    }
    return entries;
}

std::string Extract(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // `List` has already bounded this size, so a false claim cannot ask for more than the package
    // limit.
    std::string bytes(entry.size, '\0');
    // Only reading past the end has the checksum tested, and shows up a file that is longer than it claims.
    char beyond = 0;
    // A file that did not open ends the condition before anything is read from it. A read error
    // gives -1, which fails either comparison.
    Require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(file.get(), &beyond, 1) == 0,
            "The package holds a damaged file");
    return bytes;
}

} // namespace

bool IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    return !name.empty() && name.size() <= LongestName && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

std::map<std::string, std::string> Unzip(std::string_view zip) {
    const Archive archive = Open(zip);
    std::map<std::string, std::string> files;
    // `List` finishes before the loop starts. The entries' names point into the archive, which
    // therefore stays open until the end.
    for (const zip_stat_t& entry : List(archive.get()))
        Require(files.emplace(entry.name, Extract(archive.get(), entry)).second, "The package holds a name twice");
    return files;
}

} // namespace lanternook
