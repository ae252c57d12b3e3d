/*
 * Dresses the HUD for each new level and stores that level where the other parts can reach it.
 * LookOf picks one of three fixed looks from the game type and the saved level number, and Dress
 * applies it to the buttons, the cat counter and the finish ribbon together. Since a look sets all
 * of its pieces each time, nothing from the level before remains on them.
 */
#include "game/level_ui/hud/hud_look.h"

#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/screen/screen_rotation_manager.h"
#include "game/level_ui/widgets/background_scan_button.h"
#include "game/level_ui/widgets/cat_faces.h"
#include "game/level_ui/widgets/hint_button.h"
#include "game/level_ui/widgets/rewarded_video_button.h"
#include "game/levels/model/level_info.h"
#include "game/levels/sections/section_manager.h"

namespace lanternook {
namespace {

// One settings glyph reads on every button face, and each finish ribbon takes the colour its text is shaded in.
struct Look {
    // The views point at string literals, which live as long as the program, so the constant looks
    // below can be handed out by reference.
    std::string_view settingsButton;
    std::string_view circleButton;
    std::string_view catHolder;
    std::string_view ribbon;
    TextMaterial ribbonText;
    CatFaceType face;
};

constexpr Look GlimmerlyLook{.settingsButton = "kit/button_small_aqua",
                             .circleButton = "kit/button_round_yellow",
                             .catHolder = "hud/counter_cream",
                             .ribbon = "kit/ribbon_green",
                             .ribbonText = TextMaterial::OUTLINEINNERSHADOWGREEN,
                             .face = CatFaceType::GLIMMERLY};
constexpr Look HardLook{.settingsButton = "kit/button_small_purple",
                        .circleButton = "kit/button_round_purple",
                        .catHolder = "hud/counter_purple",
                        .ribbon = "kit/ribbon_purple",
                        .ribbonText = TextMaterial::OUTLINEINNERSHADOWPURPLE,
                        .face = CatFaceType::HARD_LEVEL};
// The fallback, for any level that is neither GLIMMERLY nor hard.
constexpr Look PlainLook{.settingsButton = "kit/button_small_aqua",
                         .circleButton = "kit/button_round_aqua",
                         .catHolder = "hud/counter_aqua",
                         .ribbon = "kit/ribbon_red",
                         .ribbonText = TextMaterial::OUTLINEINNERSHADOWRED,
                         .face = CatFaceType::OPEN_EYES_WITH_WINK};

// GLIMMERLY is tested first, so such a level keeps its own look even when the saved level number
// counts as hard.
const Look& LookOf(const LevelCreatedEventParameters& level) {
    if (level.gameType == GameType::GLIMMERLY)
        return GlimmerlyLook;
    // The saved level number says nothing about a daily level, so it is skipped there. A daily
    // level is hard only if its game type is HARD_LEVEL_EVENT; an ordinary level can be hard by
    // either test.
    const bool isHard = level.gameType == GameType::HARD_LEVEL_EVENT ||
                        (!level.levelInfo->isDaily && SectionManager::IsHardLevel(PlayerPrefsManager::GetLevel()));
    return isHard ? HardLook : PlainLook;
}

void Dress(const GameUIMonoProperties& ui, const Look& look) {
    ui.inGameSettingsButton->bgImage->sprite = Sprite::Named(look.settingsButton);
    // The hint, rocket and offer buttons share one round face, so a look names it once.
    for (const auto& button : {ui.hintButton->button, ui.inGameRocketButton, ui.inGameRewardedButtonObject->button})
        button->bgImage->sprite = Sprite::Named(look.circleButton);
    ui.inGameCatGoalBGImage->sprite = Sprite::Named(look.catHolder);
    ui.inGameCatGoalFaceIcon->SetFaceProperties(look.face);
    ui.levelFinishRibbonImage->sprite = Sprite::Named(look.ribbon);
    ui.levelFinishRibbonTextController->SetRibbonTextMaterial(look.ribbonText);
}

} // namespace

void HudLook::Initialize() {
    _subscriptions.Add<LevelCreatedEvent>(Bind(&HudLook::OnLevelCreated));
    // Initialize runs again on each change of orientation as well as for each new level, so it has
    // to bear being repeated.
    _subscriptions.Add<ScreenOrientationChangedEvent>(
        _ui->backgroundScanButtonController->Bind(&BackgroundScanButton::Initialize));
}

void HudLook::OnLevelCreated(const LevelCreatedEventParameters& level) {
    // Stored before anything else here, as the widgets set up below and other parts, such as
    // HudCounters for wrong moves, work with the shared properties.
    _ui->levelInfo = level.levelInfo;
    _ui->levelBackground = level.levelInfo->backgroundTransform;

    Dress(*_ui, LookOf(level));
    _ui->backgroundScanButtonController->Initialize();
    _ui->hintButton->SetHolderStatus();
    // The goal strip belongs to GLIMMERLY games, the same ones in which HudCounters hides the
    // usual cat counter, so a level shows one or the other.
    _ui->saveCatTopUIRectTransform->SetActive(level.gameType == GameType::GLIMMERLY);
}

} // namespace lanternook
