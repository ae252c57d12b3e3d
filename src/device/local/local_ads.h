/*
 * Declares the ad service that answers from the device script instead of a network. Full-screen
 * units live in `_loaded` between their load and their showing, while banners also have an entry
 * in `_banners` that holds what the game wants of them. The private methods are the delayed halves
 * of the public ones: `Load` leads to `FinishLoad`, `Show` to `Display` and later `Close`.
 */
#pragma once

#include "device/ads.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <map>
#include <set>

namespace lanternook {

class Node;

/// Fills every ad unit with the game's own house cards. The player's consent is kept in consent.json.
class LocalAds final : public AdMediation, public Object {
public:
    std::string PlatformName() const override { return "HouseAds"; }
    std::string RevenueSource() const override { return "house_ads"; }

    // The house cards have neither options nor sound.
    void SetOption(const std::string&, const std::string&) override {}
    void SetMuted(bool) override {}
    void Start(const Delegate<void(const AdStartInfo&)>& onStarted) override;
    bool IsStarted() const override { return _isStarted; }

    void ShowConsentForm(const Action& onDone) override;
    bool HasUserConsent() const override;

    // The listeners are kept per format and not per unit, so each event carries the id of its ad
    // unit.
    AdEvents& Events(AdFormat format) override { return _events.at(static_cast<std::size_t>(format)); }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void SetBannerBackground(const std::string& adUnitId, Color color) override;
    Rect BannerLayout(const std::string& adUnitId) const override;

private:
    using Unit = std::pair<AdFormat, std::string>;

    struct Banner {
        bool isWanted = false;
        /// Empty while it is not on screen.
        Ref<Node> view;
        // Fully transparent until the game sets a colour.
        Color background = White.WithAlpha(0);
    };

    Routine FinishStart(Delegate<void(const AdStartInfo&)> onStarted);
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    void Display(AdFormat format, const std::string& adUnitId);
    // `isWatched` is the dialog's answer, and matters only for a rewarded ad.
    void Close(AdFormat format, const AdInfo& ad, bool isWatched);
    void CountImpression(AdFormat format, const AdInfo& ad);
    void UpdateBanner(const std::string& adUnitId);

    bool _isStarted = false;
    // One entry for each `AdFormat`, found by its value; a new format needs a larger array.
    std::array<AdEvents, 3> _events;
    // A full-screen unit leaves this set when it is displayed, a banner only when it is destroyed.
    std::set<Unit> _loaded;
    // An entry lasts from `CreateBanner` to `DestroyBanner`. Showing, hiding or colouring an id
    // without one does nothing.
    std::map<std::string, Banner> _banners;
};

} // namespace lanternook
