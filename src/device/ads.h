#pragma once

#include "device/device.h"
#include "device/service.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <optional>

namespace lanternook {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// What is known of one loaded ad.
struct AdInfo {
    struct Waterfall {
        std::string name;
        std::string testName;
    };

    std::string adUnitId;
    /// "INTER", "REWARDED" or "BANNER".
    std::string adFormat;
    /// Of one impression, in currency units.
    double revenue = 0;
    std::string revenuePrecision;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    std::string dspName;
    std::optional<Waterfall> waterfall;
};

enum class AdErrorCode { NotStarted, NoFill, NotReady, AlreadyShowing };

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
    std::string loadFailureInfo;
    std::string networkMessage;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What happens to the ads of one format. Each event names the ad unit first. A full-screen ad goes `displayed`,
/// `revenuePaid`, `receivedReward` (if it was earned), `hidden`.
struct AdEvents {
    using AdSignal = Signal<const std::string&, const AdInfo&>;

    AdSignal loaded;
    Signal<const std::string&, const AdError&> loadFailed;
    AdSignal displayed;
    Signal<const std::string&, const AdError&, const AdInfo&> displayFailed;
    AdSignal clicked;
    AdSignal revenuePaid;
    Signal<const std::string&, const AdReward&, const AdInfo&> receivedReward;
    AdSignal hidden;
    AdSignal expanded;
    AdSignal collapsed;
};

/// What the ad service has found out by the end of its start.
struct AdStartInfo {
    /// The player is somewhere that the consent form is required.
    bool isConsentRequired = false;
};

/// Finds ads and shows them. A full-screen ad is modal: it takes all input and freezes the game, which loses the focus
/// before `displayed` and has it back before `hidden`.
class AdMediation : public DeviceService {
public:
    /// How the service is called in analytics, and as a source of revenue in attribution.
    virtual std::string PlatformName() const = 0;
    virtual std::string RevenueSource() const = 0;

    virtual void SetOption(const std::string& name, const std::string& value) = 0;
    /// Ends after the backend's start and the fetch that follows it.
    virtual void Start(const Delegate<void(const AdStartInfo&)>& onStarted) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetMuted(bool isMuted) = 0;

    virtual void ShowConsentForm(const Action& onDone) = 0;
    /// Also true where no consent is required.
    virtual bool HasUserConsent() const = 0;

    virtual AdEvents& Events(AdFormat format) = 0;
    /// Ends in `loaded` or `loadFailed`, for any format.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    /// Shows a full-screen ad. After `displayFailed` a loaded ad is still ready.
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// Makes a hidden banner at the bottom centre of the safe area, and loads it.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, Color color) = 0;
    /// In screen pixels; empty for a banner that was not created.
    virtual Rect BannerLayout(const std::string& adUnitId) const = 0;
};

} // namespace lanternook
