/*
 * Builds zip packages in memory, ready to be handed on as a job's output, and reads baked ones
 * back into a map from name to bytes. MakePackage adds the files in name order, closes the archive
 * so that libzip writes it into a memory buffer, then copies the bytes out of that buffer. Require
 * turns a failed libzip step into a std::runtime_error.
 */
#include "bake/common/package.h"

#include <ctime>
#include <fmt/format.h>
#include <zip.h>

namespace bake {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool isFine, std::string_view what) {
    if (!isFine) {
        throw std::runtime_error(fmt::format("cannot {} a package", what));
    }
}

/// A zip file holds local times, so the one date that every entry carries is given in local time too.
std::time_t FixedDate() {
    // With tm_isdst at -1, mktime works out for itself whether summer time applies.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

// `bytes` must stay alive and unchanged until the archive is closed: the source only points at it,
// and zip_close does the compressing.
void Add(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds, so after a failure it must be
    // freed here.
    if (index < 0) {
        zip_source_free(source);
    }
    Require(index >= 0, "add to");
    // WebP is compressed already, and deflating it again would gain next to nothing.
    zip_set_file_compression(archive, index, name.ends_with(".webp") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive, index, FixedDate(), 0);
}

std::string BytesOf(zip_source_t* source) {
    zip_stat_t status;
    Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0, "finish");
    std::string bytes(status.size, '\0');
    Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes), "finish");
    zip_source_close(source);
    return bytes;
}

} // namespace

Path PackagePath(std::string_view name, Delivery delivery) {
    return Path(delivery == Delivery::Shipped ? "shipped" : "served/development/Android") / name;
}

Output MakePackage(std::string_view name, Delivery delivery, const PackageFiles& files) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Require(archive != nullptr, "start");
    // The archive gives up one reference to the source when it is closed or discarded. This extra
    // one is for `memory`, and keeps the buffer readable after zip_close.
    zip_source_keep(memory.get());

    for (const auto& [fileName, bytes] : files) {
        Add(archive.get(), fileName, bytes);
    }
    // A successful zip_close frees the archive, so the pointer is released or it would be freed
    // twice. A failed one leaves it open, and its owner discards it.
    Require(zip_close(archive.get()) == 0, "write");
    std::ignore = archive.release();
    return {PackagePath(name, delivery), BytesOf(memory.get())};
}

PackageFiles ReadPackage(const Path& file) {
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) {
        throw std::runtime_error(fmt::format("cannot open the package {}", file.string()));
    }

    PackageFiles files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t status;
        Require(zip_stat_index(archive.get(), index, 0, &status) == 0, "list");
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                       zip_fclose);
        std::string& bytes = files[status.name];
        bytes.resize(status.size);
        // `entry` is tested first, since a file that did not open has nothing to read from.
        Require(entry && zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "read");
    }
    return files;
}

} // namespace bake
