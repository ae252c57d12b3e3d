#include "game/level_ui/opening/opening_animation.h"

#include "engine/world/sprite_renderer.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/level_ui/hud/hud_layout.h"
#include "game/level_ui/opening/daily_level_start_panel.h"
#include "game/level_ui/opening/level_start_zoom_interruption.h"
#include "game/level_ui/widgets/rewarded_video_button.h"
#include "game/levels/model/level_info.h"

namespace lanternook {
namespace {

float GoalTextY() {
    return NotchUtils::IsNotchAvailable() ? 5 : -80;
}

/// Limits that contradict each other give the smaller zoom.
float StartZoom() {
    const float wanted = static_cast<float>(Remote().LevelStartZoomFactor) / 100;
    return std::min(std::max(wanted, LevelBackgroundUtils::GetMinZoomRatio()), LevelBackgroundUtils::GetMaxZoomRatio());
}

std::vector<Ref<SpriteRenderer>> PictureAndCats(const LevelInfo& level) {
    std::vector sprites{level.spriteRenderer};
    for (const Ref<Cat>& cat : level.catDict)
        if (cat->IsHiding())
            sprites.push_back(cat->catSpriteRenderer);
    return sprites;
}

} // namespace

OpeningAnimation::OpeningAnimation(Ref<GameUIMonoProperties> ui) : HudAnimation(std::move(ui)) {
    _ui->inGameCatGoalTextHolderTransform->SetAnchoredY(GoalTextY() + Constants::UIBUTTON_ANIM_START_TOP_OFFSET);
    _ui->inGameRocketButton->GetNode().SetAnchoredX(SideButton::AwayX);
    _ui->inGameRewardedButtonObject->GetNode().SetAnchoredX(SideButton::AwayX);
}

void OpeningAnimation::PreparePicture() const {
    _ui->SetInGameButtonsInteractable(false);
    _ui->levelBackground->SetLocalPosition({});
    _ui->levelBackground->SetScale(ZorlaUtils::ForOrientation(LevelBackgroundUtils::GetMinZoomRatio()));
}

void OpeningAnimation::PrepareZoom() const {
    LevelStartZoomInterruption::Reset();
    PreparePicture();
    _ui->dailyInGameButtonHolder->Hide();
    _ui->SetCountersOrder(HudOrder::Resting);
}

void OpeningAnimation::AppendZoom(Sequence& sequence, float extraZoom) {
    const bool isTutorialDone = PlayerPrefsManager::IsTutorialDone();
    const float zoom = ZorlaUtils::ForOrientation(StartZoom() + extraZoom);
    sequence.Append(CreateInterruptibleZoomTween(zoom, isTutorialDone ? 0.5f : 1))
        .Append(_ui->inGameCatGoalTextHolderTransform->AnchoredMoveYTo(GoalTextY(), 0.25f).Ease(Ease::OutBack));
    if (isTutorialDone)
        sequence.Join(SideButton::SlideIn(_ui->inGameRocketButton->GetNode()));
    sequence.Then(_ui->Bind(&GameUIMonoProperties::SetInGameButtonsInteractable, true)).Then(_onComplete);
}

Tween OpeningAnimation::CreateInterruptibleZoomTween(float targetScale, float duration) const {
    Node& picture = *_ui->levelBackground;
    return Tween::Value(picture.Bind([&picture] { return picture.Scale().x; }), targetScale, duration,
                        picture.Bind([&picture](float scale) {
                            if (!LevelStartZoomInterruption::IsInterrupted())
                                picture.SetScale(scale);
                        }));
}

void OpeningAnimation::PrepareCountdown(float backgroundAlpha) const {
    PreparePicture();
    for (const Ref<SpriteRenderer>& sprite : PictureAndCats(*_ui->levelInfo))
        sprite->SetAlpha(0);

    _ui->inGameCatGoalTextHolderTransform->SetAnchoredY(GoalTextY());
    if (PlayerPrefsManager::IsTutorialDone())
        _ui->inGameRocketButton->GetNode().SetAnchoredX(SideButton::X);
    _ui->dailyInGameButtonHolder->Show();
    _ui->SetCountersOrder(HudOrder::Lifted);
    _ui->dailyLevelStartPanel->Clear(backgroundAlpha);
}

Sequence& OpeningAnimation::AppendPictureFadeIn(Sequence& sequence) const {
    const auto sprites = PictureAndCats(*_ui->levelInfo);
    sequence.Append(sprites.front()->FadeTo(1, 0.25f));
    for (auto cat = sprites.begin() + 1; cat != sprites.end(); ++cat)
        sequence.Join((*cat)->FadeTo(1, 0.25f));
    return sequence;
}

void CountdownOpeningAnimation::Prepare() {
    PrepareCountdown(_backgroundAlpha);
    _ui->dailyLevelStartPanel->SetActive(true);
}

void CountdownOpeningAnimation::Animate() {
    Sequence sequence(_ui);
    AppendPictureFadeIn(sequence).Then(_onComplete);
}

} // namespace lanternook
