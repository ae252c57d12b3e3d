#include "game/levels/content/package_fetch.h"

#include "engine/assets/content.h"
#include "engine/core/background.h"
#include "engine/core/routine.h"
#include "engine/packages/package_archive.h"
#include "engine/packages/package_cache.h"
#include "files/plain_file.h"

#include <mutex>

namespace lanternook {
namespace {

PackageFetch Open(const std::string& name, std::string_view zip, PictureCheck check = PictureCheck::Header) {
    try {
        return {.content = ContentTemplate::Read(name, zip, check)};
    } catch (const NotAZip& error) {
        return {.error = error.what()};
    } catch (const ContentError& error) {
        return {.isZip = true, .error = error.what()};
    }
}

std::optional<std::string> ReadDownload(const std::filesystem::path& file) {
    try {
        return ReadPlainFile(file, MostPackageBytes);
    } catch (const UnusableFile&) {
        return std::nullopt;
    }
}

/// A package from the server has every picture decoded once, which is too slow for a frame. One is read at a time, so
/// that however many arrive together, one package's files and pictures are in memory at once. The cache holds only
/// packages that have been through this, and the download leaves its waiting place in any case: for the cache, or for
/// nowhere.
void Receive(const std::string& name, unsigned version, const HttpResponse& response, const std::filesystem::path& file,
             const Delegate<void(const PackageFetch&)>& done) {
    if (!response.IsSuccess()) {
        done({.result = response.result, .status = response.status, .error = response.error});
        return;
    }
    const auto store = [name, version, file, status = response.status, done = done.Pinned()](PackageFetch fetch) {
        fetch.status = status;
        if (fetch.content)
            PackageCache::Keep(name, version, file);
        std::error_code gone;
        std::filesystem::remove(file, gone);
        done(fetch);
    };
    Background::Run(
        [name, file] {
            static std::mutex oneAtATime;
            const std::scoped_lock lock(oneAtATime);
            if (const std::optional<std::string> zip = ReadDownload(file))
                return Open(name, *zip, PictureCheck::Whole);
            return PackageFetch{.result = HttpResult::DataProcessingError,
                                .error = "The download has gone from the disk"};
        },
        Unbound(store));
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
        Receive(name, version, response, file, done);
    };
    Http::Send({.url = url, .file = file, .sizeLimit = MostPackageBytes}, Unbound(receive));
}

} // namespace lanternook
