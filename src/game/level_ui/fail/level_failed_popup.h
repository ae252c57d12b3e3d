#pragma once

#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/popups/popup.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

enum class LevelFailedPopupType { ONEBUTTON, TWOBUTTON };

struct LevelFailedPopupProperties {
    Action retryAction;
    Action watchAdAction;
    bool isHardLevel = false;
    LevelFailedPopupType popupType = LevelFailedPopupType::TWOBUTTON;
};

struct LevelFailedPopupView {
    Ref<RibbonTextController> ribbonTextController;
    Ref<Image> ribbonImage;
    Sprite redRibbonSprite;
    Sprite purpleRibbonSprite;
    Ref<Animator> tryCatAnimator;
    Ref<ZorlaButton> retryButton;
    Ref<ZorlaButton> retryButtonMiddle;
    Ref<ZorlaButton> watchAdButton;

    void Describe(Fields& fields);
};

/// The lives are used up: start over, or watch a video to go on. It stays open until the video has paid.
class LevelFailedPopup : public Popup<LevelFailedPopupView, LevelFailedPopupProperties> {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void Open() override;
    void Refresh() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    /// The plain popup can be answered before it has come all the way in.
    virtual bool IsAnswerableWhileOpening() const { return true; }

private:
    void RetryButtonOnClick();
    void WatchAdButtonOnClick() { _properties.watchAdAction(); }
    void OnLevelFailContinue();

    Subscriptions _subscriptions;
};

} // namespace lanternook
