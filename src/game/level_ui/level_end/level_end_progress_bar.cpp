/*
 * Shows how far the player is along the stretch of levels leading to the next reward. Show sets
 * everything for one position and puts back what the last reward changed; Advance then adds a
 * single level. The fill, the text and the mini game marker all measure against _stretch, so Show
 * has to come first.
 */
#include "game/level_ui/level_end/level_end_progress_bar.h"

#include "engine/scene/fields.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/rewards/reward_calculator.h"
#include "game/minigame/mini_game_calculator.h"

namespace lanternook {
namespace {

const ComponentTypes<LevelEndProgressBar> Types;

constexpr Vec2 BarSize{700, 80};

// At least 1, because FillSize divides by it.
int LengthOf(const RewardInfo& stretch) {
    return std::max(1, stretch.progressEndingLevel - stretch.progressStartingLevel);
}

Vec2 TickPosition(RewardType type) {
    if (type == RewardType::LIFE)
        return {63, -51};
    return type == RewardType::ROCKET ? Vec2{71, -62} : Vec2{55, -30};
}

} // namespace

// For a stretch from 10 to 15, position 11 gives 0 levels done and position 15 gives 4, which
// Advance brings to 5/5.
void LevelEndProgressBar::Show(int position) {
    _stretch = RewardCalculator::GetRewardInfo(position);
    _levelsDone = position - _stretch.progressStartingLevel - 1;
    _mask->SetSizeDelta(FillSize(_levelsDone));
    ShowCount(_levelsDone);
    SetMiniGameIcon();

    const RewardInfo reward = RewardCalculator::GetNextReward(position);
    rewardSlot->Show(reward);
    rewardSlot->rewardIcon->SetActive(true);
    // Undoes HideAmount, just as the tick is hidden again below.
    rewardSlot->rewardAmountText->SetAlpha(1);
    levelEndTickImage->SetAnchoredPosition(TickPosition(reward.rewardType));
    levelEndTickImage->Hide();
}

Tween LevelEndProgressBar::Advance() {
    ++_levelsDone;
    // The fill grows for half a second, and the text keeps the old count until it is done.
    return _mask->SizeTo(FillSize(_levelsDone), 0.5f).OnComplete(Bind(&LevelEndProgressBar::ShowCount, _levelsDone));
}

void LevelEndProgressBar::HideAmount() {
    rewardSlot->rewardAmountText->FadeTo(0, 0.2f);
}

void LevelEndProgressBar::MarkMiniGame(bool wasPlayed) {
    _miniGamePlayedObject->SetActive(wasPlayed);
    _miniGameSkippedObject->SetActive(!wasPlayed);
}

// Two levels of a stretch of five give 700 * 2 / 5 = 280 in width; the height stays the same.
Vec2 LevelEndProgressBar::FillSize(int levelsDone) const {
    return {BarSize.x * static_cast<float>(levelsDone) / static_cast<float>(LengthOf(_stretch)), BarSize.y};
}

void LevelEndProgressBar::ShowCount(int levelsDone) {
    _text->SetText(Format("{}/{}", levelsDone, LengthOf(_stretch)));
}

void LevelEndProgressBar::SetMiniGameIcon() {
    const auto game = MiniGameCalculator::GetMiniGameInfo(_stretch.progressStartingLevel, _stretch.progressEndingLevel);
    // Compares with the stored progress, not with the position on show. After a normal level the
    // bar shows one less: with 14 stored and 13 shown, a game at 13 is already behind and one at
    // 14 is still marked.
    const bool isAhead = game && game->level >= PlayerPrefsManager::GetRewardProgress();
    _miniGameObject->SetActive(isAhead);
    if (isAhead)
        _miniGameObject->SetAnchoredPosition(
            {FillSize(game->level - _stretch.progressStartingLevel - 1).x + 18.5f, -57});
    _miniGamePlayedObject->Hide();
    _miniGameSkippedObject->Hide();
}

void LevelEndProgressBar::Describe(Fields& fields) {
    fields("rewardSlot", rewardSlot);
    fields("levelEndTickImage", levelEndTickImage);
    fields("levelEndProgressBarMask", _mask);
    fields("levelEndProgressBarText", _text);
    fields("levelEndMiniGameObject", _miniGameObject);
    fields("levelEndMiniGamePlayedObject", _miniGamePlayedObject);
    fields("levelEndMiniGameSkippedObject", _miniGameSkippedObject);
}

} // namespace lanternook
