// Components that fit a screen's layout to the device. Only templates name them.

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "game/foundation/constants.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/util/screen_utils.h"
#include "game/monetization/banner/banner_events.h"

namespace lanternook {
namespace {

/// Grows taller under a notch.
class UIHeightAdjuster final : public Component {
    void Describe(Fields& fields) override { fields("heightFactor", _heightFactor); }
    void OnCreate() override {
        if (NotchUtils::IsNotchAvailable())
            GetNode().SetHeight(GetNode().SizeDelta().y + _heightFactor);
    }

    float _heightFactor = 70;
};

/// Moves up under a notch.
class UITopPositionAdjuster final : public Component {
    void Describe(Fields& fields) override { fields("positionFactor", _positionFactor); }
    void OnCreate() override {
        if (NotchUtils::IsNotchAvailable())
            GetNode().SetAnchoredY(GetNode().AnchoredPosition().y + _positionFactor);
    }

    float _positionFactor = 70;
};

/// Fits its content, up to a largest size.
class CustomContentSizeFitter final : public SizeFitter {
    void Describe(Fields& fields) override {
        SizeFitter::Describe(fields);
        fields("maxWidth", _largest.x);
        fields("maxHeight", _largest.y);
    }
    Vec2 Limit(Vec2 preferred) const override { return Rect{{}, _largest}.Clamp(preferred); }

    Vec2 _largest = Screen::ReferenceSize;
};

/// Anchors its node to the screen's safe area, above the banner strip. Its parent must cover the screen.
class SafeAreaManager final : public Component {
    void Describe(Fields& fields) override { fields("isBannerAreaEventsOn", _isBannerAreaEventsOn); }

    void OnCreate() override {
        if (_isBannerAreaEventsOn) {
            _subscriptions.Add<BannerShownEvent>(Bind(&SafeAreaManager::OnBannerShown));
            _subscriptions.Add<BannerHideEvent>(Bind(&SafeAreaManager::FitWithoutBanner));
        }
        FitWithoutBanner();
    }

    void OnDestroy() override { _subscriptions.Clear(); }

    void OnBannerShown(const BannerShownEventParameter& banner) {
        if (banner.bannerAreaRect->IsActiveInHierarchy())
            Fit(banner.bannerAreaRect->Size().y);
        else
            FitWithoutBanner();
    }

    void FitWithoutBanner() { Fit(Constants::MinBannerAreaHeight()); }

    void Fit(float bannerHeight) {
        Rect area = Screen::SafeArea();
        if (bannerHeight != 0)
            area.min.y = bannerHeight;
        GetNode().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
    }

    bool _isBannerAreaEventsOn = true;
    Subscriptions _subscriptions;
};

const ComponentTypes<UIHeightAdjuster, UITopPositionAdjuster, CustomContentSizeFitter, SafeAreaManager> Types;

} // namespace
} // namespace lanternook
