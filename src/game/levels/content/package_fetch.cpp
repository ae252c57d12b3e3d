#include "game/levels/content/package_fetch.h"

#include "engine/assets/content.h"
#include "engine/core/background.h"
#include "engine/core/routine.h"
#include "engine/packages/package_archive.h"
#include "engine/packages/package_cache.h"

#include <mutex>

namespace lanternook {
namespace {

PackageFetch Open(const std::string& name, std::string_view zip, PictureCheck check = PictureCheck::Header) {
    try {
        return {.content = ContentTemplate::Read(name, zip, check)};
    } catch (const ContentError& error) {
        return {.error = error.what()};
    }
}

/// A package from the server has every picture decoded once, which is too slow for a frame. One is read at a time, so
/// that however many arrive together, one package's files and pictures are unpacked at once. The cache holds only
/// packages that have been through this.
void Receive(const std::string& name, unsigned version, const HttpResponse& response,
             const Delegate<void(const PackageFetch&)>& done) {
    if (!response.IsSuccess()) {
        done({.result = response.result, .status = response.status, .error = response.error});
        return;
    }
    const auto zip = std::make_shared<const std::string>(response.body);
    const auto store = [name, version, zip, done = done.Pinned()](const PackageFetch& fetch) {
        if (fetch.content)
            PackageCache::Store(name, version, *zip);
        done(fetch);
    };
    Background::Run(
        [name, zip] {
            static std::mutex oneAtATime;
            const std::scoped_lock lock(oneAtATime);
            return Open(name, *zip, PictureCheck::Whole);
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
    const auto receive = [name, version, done = done.Pinned()](const HttpResponse& response) {
        Receive(name, version, response, done);
    };
    Http::Send({.url = url, .sizeLimit = MostPackageBytes}, Unbound(receive));
}

} // namespace lanternook
