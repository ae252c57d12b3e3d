/*
 * Builds the tween timelines that bring the level-end panel in, send it out, change its cat and
 * fill its progress bar. Opening and closing share `SlidersOf`, which gives the place and the
 * off-screen offset of the four side holders and buttons, so each ends where the other begins. The
 * plain opening leaves the next button at scale 0 and the buttons locked. The progress bar
 * animation, or the daily opening, then grows that button. Each animation signals its end through
 * `_onComplete`.
 */
#include "game/level_ui/level_end/level_end_animations.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/constants.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/util/screen_utils.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "game/home/level_flow/level_button.h"
#include "game/level_ui/level_end/level_end_progress_bar.h"
#include "game/levels/sections/section_manager.h"

#include <array>

namespace lanternook {
namespace {

constexpr float SlideDuration = 0.25f;

/// Something that waits off screen while the panel is closed.
struct Slider {
    Node& node;
    // The resting position. Adding `awayOffset` to it gives the position off screen.
    Vec2 place;
    Vec2 awayOffset;
};

// Places come from constants and not from where the nodes are now, so repeated runs do not drift.
// Only the top buttons' x is read from the node, and their offset has an x of 0, so sliding never
// changes it. With a notch everything sits 70 higher: the top buttons at -109.5 instead of -179.5,
// the side holders at -230 instead of -300.
std::array<Slider, 4> SlidersOf(const LevelEndPanel& panel) {
    const float lift = NotchUtils::IsNotchAvailable() ? 70 : 0;
    const auto fromTop = [lift](Node& button) {
        return Slider{
            button, {button.AnchoredPosition().x, lift - 179.5f}, {0, Constants::UIBUTTON_ANIM_START_TOP_OFFSET}};
    };
    return {fromTop(panel.levelEndSettingsButton->GetNode()), fromTop(panel.levelEndCollectionButton->GetNode()),
            Slider{*panel.leftButtonHolder, {139, lift - 300}, {-Constants::UIBUTTON_ANIM_START_LEFT_OFFSET, 0}},
            Slider{*panel.rightButtonHolder, {-139, lift - 300}, {Constants::UIBUTTON_ANIM_START_RIGHT_OFFSET, 0}}};
}

struct GlowColors {
    Color corner;
    Color glow;
};

// Looks without a case of their own share the default pair.
GlowColors GlowOf(LevelButtonLook look) {
    switch (look) {
    case LevelButtonLook::Hard: return {Color::Hex(0x9a62e3), Color::Hex(0xffdefd)};
    case LevelButtonLook::Legendary: return {Color::Hex(0xffc400), Color::Hex(0xfffc45)};
    case LevelButtonLook::Timer: return {Color::Hex(0x3e78fd), Color::Hex(0x8bfefd)};
    default: return {Color::Hex(0x0fbf00), Color::Hex(0x27fd41)};
    }
}

} // namespace

Node& LevelEndPanelAnimation::NextButtonFace() const {
    return *_panel->levelEndNextButton->bgRectTransform;
}

void LevelEndPanelOpeningAnimation::Prepare() {
    _panel->SetButtonsInteractable(false);
    _panel->levelEndCanvasGroup->SetAlpha(0);
    // The closing animation shrinks the bar to 0, so it has to be restored here before the panel
    // is shown again.
    _panel->levelEndProgressBar->GetNode().SetScale(1);
    NextButtonFace().SetScale(0);
    for (const Slider& slider : SlidersOf(*_panel))
        slider.node.SetAnchoredPosition(slider.place + slider.awayOffset);
}

// Returns the timeline open-ended, so that each opening can append its own finish. The fade takes
// the first 0.25 s, then the four sliders move together until 0.5 s. `Prepare` has to come first,
// as it makes the panel transparent and moves the sliders away before the panel is activated here.
Sequence LevelEndPanelOpeningAnimation::Enter() {
    constexpr float FadeDuration = 0.25f;
    _panel->collectionButtonParticle->Hide();
    _panel->SetActive(true);
    Sequence timeline(_panel);
    timeline.Append(_panel->levelEndCanvasGroup->FadeTo(1, FadeDuration));
    for (const Slider& slider : SlidersOf(*_panel))
        timeline.Insert(FadeDuration, slider.node.AnchoredMoveTo(slider.place, SlideDuration).Ease(Ease::OutBack));
    return timeline;
}

void LevelEndPanelOpeningAnimation::Animate() {
    Enter().Then(_panel->Bind(&LevelEndPanel::ShakeFeatureIndicators)).Then(_onComplete);
}

// Completion is signalled before the buttons are unlocked, so code run by `_onComplete` still
// finds them locked.
void DailyLevelEndPanelOpening::Animate() {
    Enter()
        .Append(NextButtonFace().ScaleTo(1, 0.25f).Ease(Ease::OutBack))
        .Then(_onComplete)
        .Then(_panel->Bind(&LevelEndPanel::SetButtonsInteractable, true));
}

void LevelEndPanelClosingAnimation::Animate() {
    Sequence timeline(_panel);
    timeline.Append(_panel->levelEndProgressBar->GetNode().ScaleTo(0, SlideDuration).Ease(Ease::InBack));
    for (const Slider& slider : SlidersOf(*_panel))
        timeline.Join(slider.node.AnchoredMoveTo(slider.place + slider.awayOffset, SlideDuration).Ease(Ease::InBack));
    // The next button shrinks from 0.15 to 0.40 s, outlasting the 0.25 s of the bar and sliders,
    // and the wait puts completion at 0.5 s.
    timeline.Insert(0.15f, NextButtonFace().ScaleTo(0, 0.25f).Ease(Ease::InBack)).Wait(0.1f).Then(_onComplete);
}

void LevelEndPanelCatChangeAnimation::Animate() {
    // The flight to the collection is skipped after the last section and under the new level
    // logic. With it the steps add up to 2.9 s, without it to just the closing 0.25 s.
    const bool isCatWon = !SectionManager::IsSectionLastSection(SectionManager::PreviousSection()) &&
                          !SectionManager::IsNewLevelLogicEnable();
    // Cleared first, so particles left on by an earlier run are not seen before the cat has
    // arrived.
    _panel->collectionButtonParticle->Hide();
    Sequence timeline(_panel);
    timeline.Then(_panel->Bind(&LevelEndPanel::SectionChangeAnimation));
    if (isCatWon) {
        timeline.Wait(1.3f)
            .Then(_panel->Bind(&LevelEndPanel::CatCollectionMovement))
            .Wait(0.5f)
            .Show(_panel->collectionButtonParticle)
            .Wait(0.25f)
            .Append(_panel->levelEndCollectionButton->bgRectTransform->PunchScale(0.25f, 0.25f))
            .Wait(0.35f);
    }
    timeline.Then(_panel->Bind(&LevelEndPanel::SetCollectionButtonIndicator, false))
        .Then(_panel->Bind(&LevelEndPanel::ShakeFeatureIndicators))
        .Wait(0.25f)
        .Then(_onComplete);
}

void LevelEndPanelProgressBarAnimation::Prepare() {
    const GlowColors colors = GlowOf(_panel->levelEndNextButton->GetNode().GetComponent<LevelButton>().Look());
    Image& corner = *_panel->levelEndNextButtonCornerGlowImage;
    Image& glow = *_panel->levelEndNextButtonGlowImage;
    corner.SetColor(colors.corner);
    corner.SetAlpha(0);
    // The glow animation leaves the corner at 1.5, so its scale is reset here. The other glow is
    // only faded and needs no reset.
    corner.GetNode().SetScale(1);
    glow.SetColor(colors.glow);
    glow.SetAlpha(0);
}

// The glow runs on a sequence of its own beside the button's growth: its 0.48 s wait lets the
// flash come just as the button reaches full size at 0.5 s. `_onComplete` is handed to
// `PlayButtonAnimation` and not called here, so completion is up to that method.
void LevelEndPanelProgressBarAnimation::Animate() {
    Sequence(_panel)
        .Append(_panel->levelEndProgressBar->Advance())
        .Then(Bind(&LevelEndPanelProgressBarAnimation::ShowNextButton))
        .Then(Bind(&LevelEndPanelProgressBarAnimation::NextLevelButtonGlowAnimation))
        .Append(NextButtonFace().ScaleTo(1, 0.5f).Ease(Ease::OutBack))
        .Then(_panel->Bind(&LevelEndPanel::PlayButtonAnimation, _onComplete.Pinned()));
}

void LevelEndPanelProgressBarAnimation::ShowNextButton() {
    // The stored level without subtracting one, since the ribbon now stands for the level to come.
    _panel->catHolder->SetCatRibbonSprite(PlayerPrefsManager::GetLevel());
    _panel->CloseHardLevelProperties();
    _panel->levelEndNextButtonAnimator->SetEnabled(true);
}

void LevelEndPanelProgressBarAnimation::NextLevelButtonGlowAnimation() {
    Image& corner = *_panel->levelEndNextButtonCornerGlowImage;
    Image& glow = *_panel->levelEndNextButtonGlowImage;
    // The zero-length fades jump both images to their brightest. The glow then takes 1 s to fade
    // and the corner 0.75 s, so the flash ends at 1.48 s, well after the button has stopped
    // growing.
    Sequence(_panel)
        .Wait(0.48f)
        .Then(Playing(SoundType::HINT_USED))
        .Append(glow.FadeTo(1, 0))
        .Join(corner.FadeTo(0.4f, 0))
        .Append(glow.FadeTo(0, 1))
        .Join(corner.GetNode().ScaleTo(1.5f, 0.75f))
        .Join(corner.FadeTo(0, 0.75f));
}

} // namespace lanternook
