#pragma once

#include "game/levels/content/content_template.h"

namespace lanternook {

/// The game's only client of the content server. It takes a package from the cache or downloads it, tries the other
/// server once, merges requests for the same package, and holds each template until it is released.
class AssetBundleDownloader {
public:
    /// `onComplete` runs at once for a held package; `onFailed` only after both servers have failed. `source` says in
    /// the log what the package is for.
    static void DownloadAssetBundle(const std::string& bundleName, const TemplateCallback& onComplete,
                                    const Action& onFailed, const std::string& source);
    /// The last request for the package failed, and a server answered that it has no such package, or sent one that is
    /// damaged: it is no use asking again, unlike after a failure of the network.
    static bool IsMissing(const std::string& bundleName);
    /// The last request for the package failed without a server's word, though a server did answer: with bytes that
    /// are no zip, such as a network's login page, or too many of them. Worth doing without it this once, and worth
    /// asking again the next time.
    static bool WasAnsweredWithNoPackage(const std::string& bundleName);
    /// Forgets the package everywhere, the cache included.
    static void ReleaseAssetBundle(const std::string& key);

    // Both follow remote configuration. A package's address is one of them and its name.
    static std::string ServerURL();
    static std::string ServerFallbackURL();
    /// 0 for a package that remote configuration does not list.
    static unsigned GetBundleVersion(const std::string& bundleName);
};

} // namespace lanternook
