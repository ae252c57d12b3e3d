/*
 * Fetches packages by name from one server and then, if that fails, from the other, and holds what
 * arrives in memory. `DownloadAssetBundle` starts a `Download`, or lets it wait while its name is
 * in flight. Each successful or failed end passes through the global `Downloads`, which keeps the
 * packages and what the servers said about the names that failed. Those marks are written before
 * `_onFailed` runs, because `LoadNormalLevel` asks for them from inside that callback.
 */
#include "game/levels/content/asset_bundle_downloader.h"

#include "device/backend.h"
#include "device/device_info.h"
#include "engine/core/enums.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/packages/package_cache.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/content/addressable_manager.h"
#include "game/levels/content/package_fetch.h"
#include "game/monetization/ads_sdk/halvo_log.h"

#include <map>
#include <set>

namespace lanternook {
namespace {

constexpr std::string_view Tag = "Asset Bundle";
constexpr const char* PackageFolder = "development/Android/";
constexpr Seconds WaitBetweenLooks{0.5f};
constexpr int NotFoundStatus = 404;

// A name is in at most one of `missing` and `answeredWithNoPackage`. A success takes it out of
// both, and a failure after both tries sets each of them anew.
struct Downloads {
    std::map<std::string, ContentTemplate> held;
    std::set<std::string> inFlight;
    std::set<std::string> missing;
    std::set<std::string> answeredWithNoPackage;
};

/// A server answered with success, though not with a package, over a connection that held.
bool IsAnsweredWithNoPackage(const PackageFetch& fetch) {
    // Integer division leaves the hundreds, so 200 and 204 both give 2, while 304 gives 3 and does
    // not count as success.
    return fetch.status / 100 == 2 && !fetch.content && fetch.result != HttpResult::ConnectionError;
}

/// A server said that it has no such package, or sent one that is damaged. Bytes that are no zip at all, such as the
/// login page of a station's network, are no word of the content server's, and neither is a copy in the cache that has
/// rotted.
bool IsRefusal(const PackageFetch& fetch) {
    return fetch.status == NotFoundStatus || (IsAnsweredWithNoPackage(fetch) && fetch.isZip);
}

/// One caller's request, from the first server to the second. Whatever it waits for keeps it alive.
class Download : public Object {
public:
    Download(std::string name, std::string source, const TemplateCallback& onComplete, const Action& onFailed)
        : _name(std::move(name)), _source(std::move(source)), _onComplete(onComplete.Pinned()),
          _onFailed(onFailed.Pinned()) {}

    void Start() {
        if (CompleteIfHeld())
            return;
        // Kept for the whole request, so that the second try goes to the other server even if the
        // remote value changes in between.
        _usesFallbackFirst = Remote().UseFallBackServer;
        ChooseServer(_usesFallbackFirst);
        HalvoLog::Log(Format("[AssetBundleDownloader] Fetching [{}] {} from URL: {}", _source, _name, _url), Tag);
        PackageFetch::Start(_name, Version(), _url, Bind(&Download::OnFirstTry));
    }

    /// Gets the other request's package if that one succeeds, and tries for itself if not.
    Routine StartAfterOther() {
        while (Global<Downloads>().inFlight.contains(_name))
            co_await WaitBetweenLooks;
        Start();
    }

private:
    unsigned Version() const { return AssetBundleDownloader::GetBundleVersion(_name); }
    void EndFlight() const { Global<Downloads>().inFlight.erase(_name); }

    void ChooseServer(bool isFallback) {
        _url = (isFallback ? AssetBundleDownloader::ServerFallbackURL() : AssetBundleDownloader::ServerURL()) + _name;
    }

    bool CompleteIfHeld() const {
        const auto& held = Global<Downloads>().held;
        const auto found = held.find(_name);
        if (found == held.end())
            return false;
        // The name leaves the flight before the callback runs, so a callback that asks for the
        // same package again does not have to wait.
        EndFlight();
        // Hands over a copy, since the callback may release the bundle and so erase the entry that
        // `found` points to.
        _onComplete(ContentTemplate(found->second));
        return true;
    }

    void Complete(const ContentTemplate& content) const {
        Global<Downloads>().missing.erase(_name);
        Global<Downloads>().answeredWithNoPackage.erase(_name);
        // `emplace` keeps a package that another request has already put there, and
        // `CompleteIfHeld` then hands out that one. Requests that overlap thus end with the same
        // template.
        Global<Downloads>().held.emplace(_name, content);
        CompleteIfHeld();
    }

    void OnFirstTry(const PackageFetch& fetch) {
        if (fetch.content) {
            Complete(*fetch.content);
            return;
        }
        // The first server's verdict is kept until the second has answered, because `OnSecondTry`
        // judges by both.
        _isRefused = IsRefusal(fetch);
        _isAnswered = IsAnsweredWithNoPackage(fetch);
        if (fetch.result != HttpResult::Success) {
            LogFirstFailure(fetch);
            EndFlight();
        }
        // Has to come before `ChooseServer`, since the report names the address in `_url`. It also
        // throws out a cached copy that could not be read, before the second fetch begins.
        Report(fetch);
        // Another request for this name may have brought the package in the meantime, and then the
        // second server is not asked.
        if (CompleteIfHeld())
            return;
        ChooseServer(!_usesFallbackFirst);
        PackageFetch::Start(_name, Version(), _url, Bind(&Download::OnSecondTry));
    }

    void OnSecondTry(const PackageFetch& fetch) {
        if (fetch.content) {
            Complete(*fetch.content);
            return;
        }
        Report(fetch);
        EndFlight();
        Downloads& downloads = Global<Downloads>();
        // One refusal is enough. A 404 from the first server and a lost connection to the second
        // still make the level missing. A login page from the first and a lost connection to the
        // second only mark it as answered, and two lost connections leave no mark.
        const bool isRefused = _isRefused || IsRefusal(fetch);
        const bool isAnswered = !isRefused && (_isAnswered || IsAnsweredWithNoPackage(fetch));
        // The mark is also taken away, so that a refusal from an earlier request does not outlive
        // a later one that learned nothing.
        if (isRefused)
            downloads.missing.insert(_name);
        else
            downloads.missing.erase(_name);
        if (isAnswered)
            downloads.answeredWithNoPackage.insert(_name);
        else
            downloads.answeredWithNoPackage.erase(_name);
        // Comes last, when the marks are settled and the name is free to be requested again.
        _onFailed();
    }

    // Called only for a fetch without content, so a success here means that the bytes came but
    // could not be used. A failed transfer is reported only while the network is reachable, which
    // keeps players who are offline out of the crash reports.
    void Report(const PackageFetch& fetch) const {
        CrashService& crashes = Device::Crashes();
        if (fetch.result == HttpResult::Success) {
            if (PackageCache::Remove(_name))
                crashes.ReportNonFatal("AssetBundleDownloader: Cleared the cache of: " + _url);
            crashes.ReportNonFatal(
                Format("AssetBundleDownloader: Cannot read the content of: {}\nError: {}", _url, fetch.error));
        } else if (Device::Info().IsNetworkReachable()) {
            crashes.ReportNonFatal(
                Format("AssetBundleDownloader: Failed to download: {}\nError: {}", _url, fetch.error));
        }
    }

    void LogFirstFailure(const PackageFetch& fetch) const {
        HalvoLog::ErrorLog(
            Format("[AssetBundleDownloader] PRIMARY FAILED - Source: {} - Bundle: {} - URL: {} - Error: {} - "
                   "HTTP Status: {} - Result: {} - ServerURL: {} - FallbackURL: {} - UseFallback: {} - Version: {} - "
                   "Internet: {}",
                   _source, _name, _url, fetch.error, fetch.status, EnumName(fetch.result),
                   AssetBundleDownloader::ServerURL(), AssetBundleDownloader::ServerFallbackURL(),
                   _usesFallbackFirst ? "True" : "False", Version(),
                   Device::Info().IsNetworkReachable() ? "Reachable" : "NotReachable"),
            Tag);
    }

    std::string _name;
    std::string _source;
    TemplateCallback _onComplete;
    Action _onFailed;
    bool _usesFallbackFirst = false;
    bool _isRefused = false;
    bool _isAnswered = false;
    std::string _url;
};

} // namespace

void AssetBundleDownloader::DownloadAssetBundle(const std::string& bundleName, const TemplateCallback& onComplete,
                                                const Action& onFailed, const std::string& source) {
    const auto download = New<Download>(bundleName, source, onComplete, onFailed);
    // `insert` tests and marks in one step. Of two calls for a name that is not in flight, the
    // first gets true and starts, and the second gets false and waits.
    if (Global<Downloads>().inFlight.insert(bundleName).second)
        download->Start();
    else
        download->StartAfterOther().Start();
}

// False does not mean that the servers have the package, since a name that was never requested is
// not in the set either.
bool AssetBundleDownloader::IsMissing(const std::string& bundleName) {
    return Global<Downloads>().missing.contains(bundleName);
}

bool AssetBundleDownloader::WasAnsweredWithNoPackage(const std::string& bundleName) {
    return Global<Downloads>().answeredWithNoPackage.contains(bundleName);
}

// Clears the memory here, the template held for play and the cached file, so the next request has
// to fetch again. A download in flight is not stopped and will hold its package when it completes.
void AssetBundleDownloader::ReleaseAssetBundle(const std::string& key) {
    Global<Downloads>().held.erase(key);
    AddressableManager::ReleaseAsset(key);
    PackageCache::Remove(key);
}

std::string AssetBundleDownloader::ServerURL() {
    // The parts are joined as they are, so the configured base has to bring its own closing slash:
    // "levels/" becomes "levels/development/Android/", and the package name follows directly.
    return Remote().AssetBundleConfig.BaseURL + PackageFolder;
}

std::string AssetBundleDownloader::ServerFallbackURL() {
    return Remote().AssetBundleConfig.FallbackPath + PackageFolder;
}

unsigned AssetBundleDownloader::GetBundleVersion(const std::string& bundleName) {
    const int* const version = Remote().AssetBundleVersions.Find(bundleName);
    // A package that the remote list does not name is fetched as version 0.
    return version ? static_cast<unsigned>(*version) : 0;
}

} // namespace lanternook
