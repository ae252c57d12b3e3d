#pragma once

#include "engine/tween/tween.h"
#include "game/level_ui/hud/hud_animation.h"

namespace lanternook {

/// What the openings of all kinds of level are made of. Building one sends the counter and the side buttons off
/// screen.
class OpeningAnimation : public HudAnimation {
public:
    explicit OpeningAnimation(Ref<GameUIMonoProperties> ui);

protected:
    /// Locks the buttons and shows the whole picture, with no timer.
    void PrepareZoom() const;
    /// Zooms in unless the player does, slides the counter and the rockets in, unlocks the buttons and completes.
    void AppendZoom(Sequence& sequence, float extraZoom = 0);

    /// Locks the buttons, puts the HUD in place and readies the countdown panel, over a picture not yet to be seen.
    void PrepareCountdown(float backgroundAlpha) const;
    Sequence& AppendPictureFadeIn(Sequence& sequence) const;

private:
    void PreparePicture() const;
    // Of the cats that are still hiding: at once, or as a fade along with the sequence's last step.
    void CatsAlphaAnimation(float alpha) const;
    void CatsAlphaAnimation(Sequence& sequence, float alpha) const;
    Tween CreateInterruptibleZoomTween(float targetScale, float duration) const;
};

/// The whole picture fades in behind the countdown panel, which is then ready to count.
class CountdownOpeningAnimation : public OpeningAnimation {
public:
    CountdownOpeningAnimation(Ref<GameUIMonoProperties> ui, float backgroundAlpha)
        : OpeningAnimation(std::move(ui)), _backgroundAlpha(backgroundAlpha) {}

    void Prepare() override;
    void Animate() override;

private:
    float _backgroundAlpha;
};

} // namespace lanternook
