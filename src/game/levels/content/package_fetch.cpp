#include "game/levels/content/package_fetch.h"

#include "engine/assets/content.h"
#include "engine/core/routine.h"
#include "engine/packages/package_archive.h"
#include "engine/packages/package_cache.h"

namespace lanternook {
namespace {

PackageFetch Open(const std::string& name, std::string_view zip) {
    try {
        return {.content = ContentTemplate::Read(name, zip)};
    } catch (const ContentError& error) {
        return {.error = error.what()};
    }
}

PackageFetch Receive(const std::string& name, unsigned version, const HttpResponse& response) {
    if (!response.IsSuccess())
        return {.result = response.result, .status = response.status, .error = response.error};
    PackageFetch fetch = Open(name, response.body);
    fetch.status = response.status;
    if (fetch.content)
        PackageCache::Store(name, version, response.body);
    return fetch;
}

} // namespace

void PackageFetch::Start(const std::string& name, unsigned version, const std::string& url,
                         const Delegate<void(const PackageFetch&)>& done) {
    if (std::optional<std::string> cached = PackageCache::Find(name, version)) {
        RunNextFrame(Unbound([name, zip = *std::move(cached), done = done.Pinned()] { done(Open(name, zip)); }));
        return;
    }
    const auto receive = [name, version, done = done.Pinned()](const HttpResponse& response) {
        done(Receive(name, version, response));
    };
    Http::Send({.url = url, .sizeLimit = MostPackageBytes}, Unbound(receive));
}

} // namespace lanternook
