/*
 * Requests packages through the downloader and checks which server was asked, what the callbacks
 * heard and what stayed on the disk. A package that the cache cannot serve is asked of one server
 * and, after a bad answer, of the other; a sound one is then held until it is released. Requests,
 * words and crash reports are taken out of their records as they are read, so each check sees only
 * what came since the last.
 */
#include "device/local/call_log.h"
#include "engine/net/http.h"
#include "engine/packages/package_cache.h"
#include "game/levels/content/asset_bundle_downloader.h"
#include "server/delivery_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Answer = ScriptedServer::Answer;

class DownloaderTest : public DeliveryTest {
protected:
    void Request(const std::string& name) {
        AssetBundleDownloader::DownloadAssetBundle(name, Say("complete"), Say("failed"), "Level");
    }

    // Gives every word heard by then, including that of an earlier Request() which is answered in
    // the same 0.1 seconds.
    Names Download(const std::string& name) {
        Request(name);
        Wait(0.1f);
        return TakeHeard();
    }

    // A sound level 7 with one file added or replaced, so that this file is the only thing wrong
    // with the package.
    static std::string LevelWith(const std::string& fileName, const std::string& bytes) {
        PackageFiles files = LevelFiles("7");
        files[fileName] = bytes;
        return Zip(files);
    }
};

// Each answer is given by both servers, then the fallback server is mended and the same package
// must arrive. The zip bomb is a 1 by 1 picture followed by 40 << 20 = 41,943,040 zero bytes,
// which pack into very little.
TEST_F(DownloaderTest, EveryBadAnswerLeadsToTheOtherServerAndLeavesNothingBehind) {
    // Whether the answer is the server's word that it has no sound package, which holds for the run. A zip that opens
    // and is damaged is; bytes that are no zip at all, such as a network's login page, are not.
    const std::map<std::string, std::pair<Answer, bool>> answers{
        {"not found", {{.body = SoundPackage("7"), .status = 404}, true}},
        {"refused", {{}, false}},
        {"cut short", {{.body = SoundPackage("7"), .isCutShort = true}, false}},
        {"half a zip", {{SoundPackage("7").substr(0, 300)}, false}},
        {"nothing", {{""}, false}},
        {"rubbish", {{"<html>Please sign in to this network</html>"}, false}},
        {"an empty zip", {{Zip({})}, true}},
        {"another level", {{SoundPackage("8")}, true}},
        {"a section", {{Zip(SectionFiles("7"))}, true}},
        {"a zip bomb", {{LevelWith("cat.webp", Webp(1, 1) + std::string(40 << 20, '\0'))}, true}},
        {"a path for a name", {{LevelWith("../x", Webp(1, 1))}, true}},
        {"an absurd picture", {{LevelWith("cat.webp", WebpClaiming(100'000, 100'000))}, true}},
        {"a picture just too wide", {{LevelWith("cat.webp", Webp(4609, 1))}, true}},
        {"a picture that cannot be decoded", {{LevelWith("picture.webp", WebpOfJunk(40, 60))}, true}},
    };
    for (const auto& [what, expected] : answers) {
        const auto& [answer, isServersWord] = expected;
        SCOPED_TRACE(what);
        // Set anew for each row, so that the row after the refused one gets the main server back.
        Tuning().AssetBundleConfig.BaseURL = what == "refused" ? ScriptedServer::RefusingAddress : _main.Address();
        _main.Always(answer);
        _fallback.Always(answer);
        EXPECT_THAT(Download("7"), ElementsAre("failed"));
        EXPECT_THAT(_fallback.TakeRequests(), ElementsAre("7"));
        EXPECT_THAT(Cached(), IsEmpty());
        // One report for each of the two servers.
        EXPECT_EQ(CallLog::Take("crash").size(), 2);
        EXPECT_EQ(AssetBundleDownloader::IsMissing("7"), isServersWord);

        ServeEverything(_fallback);
        EXPECT_THAT(Download("7"), ElementsAre("complete"));
        EXPECT_FALSE(AssetBundleDownloader::IsMissing("7"));
        // Without the release the next row would be served the package held here, and would find
        // it in the cache that it expects to be empty.
        AssetBundleDownloader::ReleaseAssetBundle("7");
        _fallback.TakeRequests();
        CallLog::Take();
    }
}

TEST_F(DownloaderTest, APackageOnItsWayWaitsOnTheDiskAndLeavesNothingThere) {
    const auto sent = std::make_shared<std::vector<HttpRequest>>();
    Http::Sent().Add(Unbound([sent](const HttpRequest& request) { sent->push_back(request); }));
    // A megabyte that is no package, so the main server's answer is fetched in full before the
    // fallback server is asked.
    _main.Always({std::string(1 << 20, 'x')});
    ServeEverything(_fallback);
    EXPECT_THAT(Download("7"), ElementsAre("complete"));
    EXPECT_THAT(Download("8"), ElementsAre("complete"));
    // Two packages, each asked of both servers.
    ASSERT_EQ(sent->size(), 4);
    for (const HttpRequest& request : *sent)
        EXPECT_FALSE(request.file.empty()) << request.url;
    EXPECT_THAT(Cached(), testing::UnorderedElementsAre("7", "8"));
    // Stands in for an exception if the folder does not exist, in which case the distance is 0 as
    // well.
    std::error_code none;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PlayerFolder::CachePath() / "downloads", none), {}), 0);
}

TEST_F(DownloaderTest, TheFallbackServerCanBeMadeTheFirst) {
    // The fallback server has no packages in this test, so it is asked first and the main server
    // then completes the download.
    Tuning().UseFallBackServer = true;
    EXPECT_THAT(Download("7"), ElementsAre("complete"));
    EXPECT_THAT(_fallback.TakeRequests(), ElementsAre("7"));
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("7"));
}

TEST_F(DownloaderTest, RequestsForOnePackageShareItsDownloadUntilItIsReleased) {
    Request("7");
    // Only one of the two requests is answered this early. The other, waiting on the same
    // download, hears within the next half second.
    EXPECT_THAT(Download("7"), ElementsAre("complete"));
    Wait(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
    Request("7");
    // No wait comes before this: a package that is already held is answered during the request
    // itself.
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("7"));

    AssetBundleDownloader::ReleaseAssetBundle("7");
    EXPECT_THAT(Download("7"), ElementsAre("complete"));
    EXPECT_THAT(_main.TakeRequests(), ElementsAre("7"));
}

TEST_F(DownloaderTest, ARequestThatWaitedForAFailedOneTriesForItself) {
    _main.Always({.status = 500});
    Request("7");
    EXPECT_THAT(Download("7"), ElementsAre("failed"));
    // The servers failed the first request. The main one is mended before the waiting request
    // makes its own attempt, which then succeeds.
    ServeEverything(_main);
    Wait(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete"));
}

TEST_F(DownloaderTest, TheCacheServesOnlyASoundPackageOfTheRightVersion) {
    // Package 1 is stored in the wanted version, 2 in an older one than the wanted 3, and 3 in
    // version 0, as it has no entry here, but with rotten bytes.
    Tuning().AssetBundleVersions = {{"1", 2}, {"2", 3}};
    PackageCache::Store("1", 2, SoundPackage("1"));
    PackageCache::Store("2", 2, SoundPackage("2"));
    PackageCache::Store("3", 0, "rotted on the disk");

    // With no network only the cache can answer, so the outdated package 2 fails, and being
    // offline is not reported as a crash.
    Http::SetReachable(false);
    EXPECT_THAT(Download("1"), ElementsAre("complete"));
    EXPECT_THAT(Download("2"), ElementsAre("failed"));
    EXPECT_THAT(CallLog::Take("crash"), IsEmpty());

    Http::SetReachable(true);
    ServeEverything(_fallback);
    EXPECT_THAT(Download("2"), ElementsAre("complete"));
    EXPECT_THAT(Download("3"), ElementsAre("complete"));
    // The download was stored under the wanted version, 3.
    EXPECT_TRUE(PackageCache::Find("2", 3));
    // The rotten bytes have been replaced: a zip file begins with the letters PK.
    EXPECT_THAT(PackageCache::Find("3", 0), testing::Optional(testing::StartsWith("PK")));
}

} // namespace
} // namespace lanternook
