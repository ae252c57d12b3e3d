/*
 * Plays an ad network whose outcomes come from the device script. Loads and shows are answered
 * later through `AnswerLater`, and the checks are made when the answer comes, not when the call is
 * made. A full-screen ad goes from `Load` into `_loaded`, is used up by `Display`, which covers
 * the game and opens a dialog, and ends in `Close`. Banners take another path: each call changes
 * the wish or the look stored in `_banners`, and `UpdateBanner` brings the view on screen in line
 * with it.
 */
#include "device/local/local_ads.h"

#include "device/local/answers.h"
#include "device/local/dialogs.h"
#include "device/local/files.h"
#include "device/local/script.h"
#include "engine/app/application.h"
#include "engine/core/enums.h"
#include "engine/core/screen.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"

namespace lanternook {
namespace {

constexpr const char* ConsentFile = "consent.json";
constexpr Vec2 BannerProportions{320, 50};

struct StoredConsent {
    bool isGiven = false;

    void Describe(JsonFields& fields) { fields("given", isGiven); }
};

std::string NameOf(AdFormat format) {
    return ToLower(EnumName(format));
}

bool IsConsentRequired() {
    return DeviceScript::Get().consent != DeviceScript::Consent::None;
}

bool HasFill(AdFormat format) {
    const DeviceScript& script = DeviceScript::Get();
    if (format == AdFormat::Rewarded)
        return script.rewarded != DeviceScript::Rewarded::Unavailable;
    // Banners always have fill; the script can withhold only the two full-screen formats.
    return format == AdFormat::Banner || script.interstitial != DeviceScript::Interstitial::Unavailable;
}

double RevenueOf(AdFormat format, const std::string& adUnitId) {
    const auto& revenues = DeviceScript::Get().revenue;
    // A revenue set for the unit itself comes before the one for its whole format. A rewarded unit
    // without an entry of its own gets the value under "rewarded", and 0 if that is missing too.
    for (const std::string& source : {adUnitId, NameOf(format)})
        if (const double* const revenue = revenues.Find(source))
            return *revenue;
    return 0;
}

AdInfo HouseAd(AdFormat format, const std::string& adUnitId) {
    // Indexed by the value of `AdFormat`, so the order must follow the enum. A format beyond these
    // three makes `at` throw.
    constexpr std::array FormatLabels{"INTER", "REWARDED", "BANNER"};
    return {.adUnitId = adUnitId,
            .adFormat = FormatLabels.at(static_cast<std::size_t>(format)),
            .revenue = RevenueOf(format, adUnitId),
            .revenuePrecision = "exact",
            .networkName = "House",
            .networkPlacement = "house_" + NameOf(format),
            .creativeId = "house_card",
            .waterfall = AdInfo::Waterfall{"Default", "Control"}};
}

Node& CreateBannerView(const Rect& layout) {
    Node& view = Prefab::Named("device/Banner").Instantiate(nullptr);
    view.KeepAcrossScenes();
    Node& background = *view.Find("background");
    // One factor scales both axes, so the height follows the width: a background 320 wide on a
    // layout 1080 wide is scaled by 3.375.
    background.SetScale(layout.Width() / background.Size().x);
    background.SetPosition(layout.Center());
    return view;
}

// Both switches are set together, and each call with true needs its call with false: `Display`
// covers, `Close` uncovers.
void CoverGame(bool isCovered) {
    Time::SetFrozen(isCovered);
    Application::SetCovered(isCovered);
}

DialogRequest DialogFor(AdFormat format) {
    const DeviceScript& script = DeviceScript::Get();
    const bool isRewarded = format == AdFormat::Rewarded;
    DialogRequest request{.kind = isRewarded ? DialogKind::Rewarded : DialogKind::Interstitial};
    // Any setting but Ask answers by itself: true for Pay, and false for the rest, which closes
    // the ad without a reward.
    if (isRewarded && script.rewarded != DeviceScript::Rewarded::Ask)
        request.scriptedAnswer = script.rewarded == DeviceScript::Rewarded::Pay;
    if (!isRewarded && script.interstitial != DeviceScript::Interstitial::Ask)
        request.scriptedAnswer = true;
    return request;
}

} // namespace

void LocalAds::Start(const Delegate<void(const AdStartInfo&)>& onStarted) {
    FinishStart(onStarted.Pinned()).Start();
}

Routine LocalAds::FinishStart(Delegate<void(const AdStartInfo&)> onStarted) {
    // The first loads must find the remote floor settings in place, so this lets the backend's answers go first.
    co_await NextFrame{};
    co_await Until(std::not_fn(IsAnswerPending));
    // Set before the callback, so that the listener already finds the service started. A load
    // whose answer came earlier than this has failed with NotStarted and must be asked for again.
    _isStarted = true;
    onStarted({.isConsentRequired = IsConsentRequired()});
}

void LocalAds::ShowConsentForm(const Action& onDone) {
    const bool asks = DeviceScript::Get().consent == DeviceScript::Consent::Ask;
    Dialogs::Open({.kind = DialogKind::Consent, .scriptedAnswer = asks ? std::nullopt : std::optional(true)},
                  Unbound([onDone = onDone.Pinned()](bool isGiven) {
                      // Saved before `onDone`, because `HasUserConsent` reads the file anew on
                      // each call and the callback may ask it at once.
                      SaveDeviceFile(ConsentFile, StoredConsent{isGiven});
                      onDone();
                  }));
}

bool LocalAds::HasUserConsent() const {
    // Where no consent is required the file is not read, so an earlier refusal in it does not
    // count. Where it is required, a missing file means no consent.
    return !IsConsentRequired() || LoadDeviceFile<StoredConsent>(ConsentFile).isGiven;
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId) {
    AnswerLater(Bind(&LocalAds::FinishLoad, format, adUnitId));
}

void LocalAds::FinishLoad(AdFormat format, const std::string& adUnitId) {
    if (!_isStarted) {
        Events(format).loadFailed(adUnitId, {AdErrorCode::NotStarted, "The ad service has not started"});
    } else if (!HasFill(format)) {
        Events(format).loadFailed(adUnitId, {AdErrorCode::NoFill, "No ad is available"});
    } else {
        // Recorded before the event, so that a listener asking `IsReady` from within `loaded` gets
        // true.
        _loaded.insert({format, adUnitId});
        Events(format).loaded(adUnitId, HouseAd(format, adUnitId));
        if (format == AdFormat::Banner)
            UpdateBanner(adUnitId);
    }
}

bool LocalAds::IsReady(AdFormat format, const std::string& adUnitId) const {
    return HasFill(format) && _loaded.contains({format, adUnitId});
}

void LocalAds::Show(AdFormat format, const std::string& adUnitId) {
    // A banner is not shown this way; `ShowBanner` does that.
    if (format != AdFormat::Banner)
        AnswerLater(Bind(&LocalAds::Display, format, adUnitId));
}

void LocalAds::Display(AdFormat format, const std::string& adUnitId) {
    const AdInfo ad = HouseAd(format, adUnitId);
    // Both refusals come before the ad is taken out of `_loaded`, so an ad refused because the
    // screen is taken can still be shown later.
    if (Dialogs::Current()) {
        Events(format).displayFailed(adUnitId, {AdErrorCode::AlreadyShowing, "The screen is taken"}, ad);
        return;
    }
    if (!IsReady(format, adUnitId)) {
        Events(format).displayFailed(adUnitId, {AdErrorCode::NotReady, "No ad is ready"}, ad);
        return;
    }
    // One load pays for one showing. The unit is not ready again until another `Load` has been
    // answered.
    _loaded.erase({format, adUnitId});
    // The dialog waits for its answer, so `Close` cannot run before the game has been covered
    // below.
    Dialogs::Open(DialogFor(format), Bind(&LocalAds::Close, format, ad));
    CoverGame(true);
    Guard([&] { Events(format).displayed(adUnitId, ad); });
    CountImpression(format, ad);
}

void LocalAds::Close(AdFormat format, const AdInfo& ad, bool isWatched) {
    // The game is uncovered before any listener runs. The reward then comes ahead of `hidden`, so
    // a listener that settles things on `hidden` already knows whether it was earned.
    CoverGame(false);
    if (format == AdFormat::Rewarded && isWatched)
        Guard([&] { Events(format).receivedReward(ad.adUnitId, {"reward", 1}, ad); });
    Events(format).hidden(ad.adUnitId, ad);
}

void LocalAds::CountImpression(AdFormat format, const AdInfo& ad) {
    CallLog::Add({"ad", NameOf(format), Json::Map{{"ad_unit_id", ad.adUnitId}, {"revenue", ad.revenue}}});
    Events(format).revenuePaid(ad.adUnitId, ad);
}

void LocalAds::CreateBanner(const std::string& adUnitId) {
    // Creating a banner that exists already changes nothing and loads nothing. The new entry is
    // not wanted yet, so a finished load alone puts no banner on screen.
    if (_banners.try_emplace(adUnitId).second)
        Load(AdFormat::Banner, adUnitId);
}

void LocalAds::ShowBanner(const std::string& adUnitId) {
    if (const auto found = _banners.find(adUnitId); found != _banners.end()) {
        found->second.isWanted = true;
        AnswerLater(Bind(&LocalAds::UpdateBanner, adUnitId));
    }
}

void LocalAds::HideBanner(const std::string& adUnitId) {
    if (const auto found = _banners.find(adUnitId); found != _banners.end()) {
        found->second.isWanted = false;
        UpdateBanner(adUnitId);
    }
}

void LocalAds::DestroyBanner(const std::string& adUnitId) {
    // The view must go first. It is kept across scenes, and erasing the entry would drop the
    // reference needed to destroy it. An update still pending for this unit finds no entry and
    // returns.
    HideBanner(adUnitId);
    _banners.erase(adUnitId);
    _loaded.erase({AdFormat::Banner, adUnitId});
}

void LocalAds::SetBannerBackground(const std::string& adUnitId, Color color) {
    if (const auto found = _banners.find(adUnitId); found != _banners.end()) {
        found->second.background = color;
        AnswerLater(Bind(&LocalAds::UpdateBanner, adUnitId));
    }
}

Rect LocalAds::BannerLayout(const std::string& adUnitId) const {
    if (!_banners.contains(adUnitId))
        return {};
    const Vec2 corner{0, Screen::SafeArea().min.y};
    // As wide as the screen and resting on the lower edge of the safe area. At a width of 1080 the
    // factor is 1080 / 320 = 3.375, which makes the banner 168.75 high.
    return {corner, corner + BannerProportions * (Screen::Width() / BannerProportions.x)};
}

// May be called at any time and repeatedly: it compares what is wanted and loaded with what is on
// screen. `ShowBanner` and the load can therefore finish in either order, and the later one
// creates the view.
void LocalAds::UpdateBanner(const std::string& adUnitId) {
    const auto found = _banners.find(adUnitId);
    if (found == _banners.end())
        return;
    Banner& banner = found->second;
    if (!banner.isWanted || !IsReady(AdFormat::Banner, adUnitId)) {
        // The stored reference is emptied along with the view, so showing the banner again creates
        // a new view and counts a new impression.
        if (const Ref<Node> view = std::exchange(banner.view, nullptr))
            view->Destroy();
        return;
    }
    const bool isNew = !banner.view;
    if (isNew)
        banner.view = CreateBannerView(BannerLayout(adUnitId));
    banner.view->Find("background")->GetComponent<Image>().SetColor(banner.background);
    // Only a new view counts as an impression; a mere change of colour does not.
    if (isNew)
        CountImpression(AdFormat::Banner, HouseAd(AdFormat::Banner, adUnitId));
}

} // namespace lanternook
