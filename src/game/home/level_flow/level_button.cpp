/*
 * Picks the look and label of the play button from the stored progress and applies them to the
 * button and the cat nodes. ShowNextLevel makes the choice and passes it to Show, which sets
 * background, text and cats together so that they cannot disagree.
 */
#include "game/home/level_flow/level_button.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/widgets/zorla_button.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/levels/sections/section_manager.h"
#include "game/levels/timers/normal_game_with_timer_manager.h"

#include <limits>

namespace lanternook {

const ComponentTypes<LevelButton> Types;

namespace {

std::string Numbered(std::string_view key, int number) {
    return Format("{} {}", Localization::Get(key), number);
}

/// The loop counts on from the last legendary level, which both counters include, and stops at the top of the range.
int LegendaryNumber() {
    const int loop = PlayerPrefsManager::GetLegendaryLoopLevel();
    // The sum is made in 64 bits because two large ints could overflow before the clamp. A
    // legendary level of 40 gives 40 for loop 0 and loop 1 alike, and 42 for loop 3.
    const std::int64_t number = std::int64_t{PlayerPrefsManager::GetLegendaryLevel()} + (loop > 0 ? loop - 1 : 0);
    return static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max()));
}

// Hard and Timer share the purple edge; a further look would get it too unless it is given a case
// here.
TextMaterial EdgeOf(LevelButtonLook look) {
    if (look == LevelButtonLook::Normal)
        return TextMaterial::OUTLINEINNERSHADOWGREEN;
    if (look == LevelButtonLook::Legendary)
        return TextMaterial::OUTLINEINNERSHADOWORANGE;
    return TextMaterial::OUTLINEINNERSHADOWPURPLE;
}

} // namespace

// The order of the tests decides when several apply: hard wins over legendary, and legendary over
// timer. The legendary label takes its number from the legendary counters, the other three from
// the stored level.
void LevelButton::ShowNextLevel() {
    const int level = PlayerPrefsManager::GetLevel();
    if (SectionManager::IsHardLevel(level))
        Show(LevelButtonLook::Hard, Numbered("hardLevelKey", level));
    else if (SectionManager::IsInLegendarySection())
        Show(LevelButtonLook::Legendary, Numbered("legendaryKey", LegendaryNumber()));
    else if (NormalGameWithTimerManager::IsCurrentNormalLevelWithTimer())
        Show(LevelButtonLook::Timer, Numbered("levelKey", level));
    else
        Show(LevelButtonLook::Normal, Numbered("levelKey", level));
}

void LevelButton::Show(LevelButtonLook look, std::string label) {
    _look = look;
    // The enum value is the index, so the list needs four sprites in enum order; at() throws if
    // one is missing.
    _button->bgImage->sprite = _backgrounds.at(static_cast<std::size_t>(look));
    _button->text->SetTextMaterial(EdgeOf(look));
    _button->text->SetText(std::move(label));
    // Each call sets all four cat nodes, so those of an earlier look go away. Normal and Legendary
    // leave them all off.
    hardLevelCatFace->SetActive(look == LevelButtonLook::Hard);
    hardLevelCatPawHolder->SetActive(look == LevelButtonLook::Hard);
    timerLevelCatFace->SetActive(look == LevelButtonLook::Timer);
    timerLevelCatPawHolder->SetActive(look == LevelButtonLook::Timer);
}

void LevelButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("backgrounds", _backgrounds);
    fields("hardLevelCatFace", hardLevelCatFace);
    fields("hardLevelCatPawHolder", hardLevelCatPawHolder);
    fields("timerLevelCatFace", timerLevelCatFace);
    fields("timerLevelCatPawHolder", timerLevelCatPawHolder);
}

} // namespace lanternook
