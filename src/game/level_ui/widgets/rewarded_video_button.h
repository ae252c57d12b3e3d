#pragma once

#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_button.h"

namespace lanternook {

enum class InGameRewardedType;

/// The offer of hints for a video: a gift, or a fire that grows with the streak, in a ring that shows the time left.
class RewardedVideoButton final : public Component {
public:
    void Initialize(InGameRewardedType type, bool isTimerAvailable, int streakCount);
    void SetTimerImageStatus(bool isShown) const { _timerImageHolder->SetActive(isShown); }
    void OpenParticleHolder() const { _particleHolder->Show(); }
    void CloseParticleHolder() const { _particleHolder->Hide(); }
    /// From 1 down to 0. The ring turns red over the last quarter.
    void SetTimeLeft(float fraction);
    /// Fades the fire out, and in again as that of `streakCount`.
    void StreakVariantChangePropertiesAnimation(InGameRewardedType type, int streakCount);

    /// Slides in, and can be pressed once it has arrived.
    void Appear();
    void Disappear(const Action& onComplete = nullptr);

    void Describe(Fields& fields) override;

    Ref<ZorlaButton> button;
    Ref<Image> icon;
    Ref<Image> fireImage;
    Ref<ShineEffect> shineEffect;

private:
    void SetIconProperties(InGameRewardedType type, int streakCount);
    void SetStreakText(int streakCount);
    void SetRingFill(float fill);
    /// Ends a slide that is under way, since two would fight over the button.
    Sequence BeginSlide();

    Ref<Node> _adIcon;
    Ref<Image> _timerProgressImage;
    Ref<Image> _timerProgressInnerImage;
    Ref<Node> _boxHolder;
    Ref<Node> _fireHolder;
    Ref<Node> _timerImageHolder;
    Ref<Node> _streakTextHolder;
    Ref<Node> _particleHolder;
    Ref<ZorlaTMPText> _streakText;
    Sprite _smallFire;
    Sprite _normalFire;
    Sprite _largerFire;
    TweenHandle _slide;
    TweenHandle _reddening;
};

} // namespace lanternook
