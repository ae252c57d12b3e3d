/*
 * Brings the home screen's reward bar up to date at each opening. The saved progress picks the
 * stretch of levels it falls in, and the text, the width of the fill and the mini game's marker
 * are all worked out from that one stretch by the same helpers, so they agree with each other.
 */
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/widgets/zorla_text.h"
#include "game/home/menu/menu_feature.h"
#include "game/home/rewards/reward_calculator.h"
#include "game/home/rewards/views/reward_item.h"
#include "game/minigame/mini_game_calculator.h"

namespace lanternook {

/// The home screen's bar of the levels done towards the next reward, with a marker where a mini game is still to come.
class MenuRewardBar final : public MenuFeature {
public:
    void Refresh(MenuOpening) override {
        const int progress = PlayerPrefsManager::GetRewardProgress();
        const RewardInfo stretch = RewardCalculator::GetRewardInfo(progress);
        _rewardProgressBarText->SetText(Format("{}/{}", LevelsBefore(progress, stretch), LengthOf(stretch)));
        _rewardProgressBarMask->SetSizeDelta({PlaceOf(progress, stretch), BarSize.y});
        _rewardSlot->Show(RewardCalculator::GetNextReward(progress));
        SetMiniGameIcon(progress, stretch);
    }

    void Describe(Fields& fields) override {
        fields("rewardProgressBarText", _rewardProgressBarText);
        fields("rewardProgressBarMask", _rewardProgressBarMask);
        fields("rewardSlot", _rewardSlot);
        fields("rewardProgressMiniGameObject", _rewardProgressMiniGameObject);
    }

private:
    static constexpr Vec2 BarSize{700, 80};
    static constexpr Vec2 MarkerOffset{18.5f, -57};

    static int LengthOf(const RewardInfo& stretch) {
        return stretch.progressEndingLevel - stretch.progressStartingLevel;
    }
    // The level at the position itself is not counted as done, hence the extra one taken off. In a
    // stretch from 10 to 20, progress 14 has 3 levels before it, so the bar reads 3/10.
    static int LevelsBefore(int position, const RewardInfo& stretch) {
        return position - stretch.progressStartingLevel - 1;
    }
    // Those 3 levels of 10 give 3 * 700 / 10 = 210 units. The length is the divisor, so a stretch
    // has to span at least one level.
    static float PlaceOf(int position, const RewardInfo& stretch) {
        return static_cast<float>(LevelsBefore(position, stretch)) * BarSize.x / static_cast<float>(LengthOf(stretch));
    }

    void SetMiniGameIcon(int progress, const RewardInfo& stretch) {
        const auto game =
            MiniGameCalculator::GetMiniGameInfo(stretch.progressStartingLevel, stretch.progressEndingLevel);
        // A stretch may have no mini game, so its level is read only behind this check. The marker
        // goes once progress reaches that level.
        const bool isAhead = game && game->level > progress;
        _rewardProgressMiniGameObject->SetActive(isAhead);
        if (isAhead)
            _rewardProgressMiniGameObject->SetAnchoredPosition(Vec2{PlaceOf(game->level, stretch), 0} + MarkerOffset);
    }

    Ref<ZorlaTMPText> _rewardProgressBarText;
    Ref<Node> _rewardProgressBarMask;
    Ref<RewardSlot> _rewardSlot;
    Ref<Node> _rewardProgressMiniGameObject;
};

const ComponentTypes<MenuRewardBar> Types;

} // namespace lanternook
