#include "game/levels/content/package_fetch.h"

#include "engine/assets/content.h"
#include "engine/core/routine.h"
#include "engine/packages/package_archive.h"
#include "engine/packages/package_cache.h"
#include "engine/storage/plain_file.h"

namespace lanternook {
namespace {

PackageFetch Open(const std::string& name, std::string_view zip) {
    try {
        return {.content = ContentTemplate::Read(name, zip)};
    } catch (const ContentError& error) {
        return {.error = error.what()};
    }
}

std::optional<std::string> ReadDownload(const std::filesystem::path& file) {
    try {
        return ReadPlainFile(file, MostPackageBytes);
    } catch (const UnusableFile&) {
        return std::nullopt;
    }
}

/// The download leaves its waiting place in any case: for the cache, or for nowhere.
PackageFetch Receive(const std::string& name, unsigned version, const HttpResponse& response,
                     const std::filesystem::path& file) {
    if (!response.IsSuccess())
        return {.result = response.result, .status = response.status, .error = response.error};
    PackageFetch fetch = {.result = HttpResult::DataProcessingError, .error = "The download has gone from the disk"};
    if (const std::optional<std::string> zip = ReadDownload(file))
        fetch = Open(name, *zip);
    fetch.status = response.status;
    if (fetch.content)
        PackageCache::Keep(name, version, file);
    std::error_code gone;
    std::filesystem::remove(file, gone);
    return fetch;
}

} // namespace

void PackageFetch::Start(const std::string& name, unsigned version, const std::string& url,
                         const Delegate<void(const PackageFetch&)>& done) {
    if (std::optional<std::string> cached = PackageCache::Find(name, version)) {
        RunNextFrame(Unbound([name, zip = *std::move(cached), done = done.Pinned()] { done(Open(name, zip)); }));
        return;
    }
    const std::filesystem::path file = PackageCache::DownloadPath();
    const auto receive = [name, version, file, done = done.Pinned()](const HttpResponse& response) {
        done(Receive(name, version, response, file));
    };
    Http::Send({.url = url, .file = file, .sizeLimit = MostPackageBytes}, Unbound(receive));
}

} // namespace lanternook
