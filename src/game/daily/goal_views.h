// What the daily quest and the daily task show alike.
#pragma once

#include "engine/ui/image.h"
#include "game/daily/daily_quest/daily_quest_manager.h"
#include "game/daily/daily_task/daily_task_manager.h"

namespace lanternook {

class ZorlaTMPText;

struct GoalPopupProperties {
    /// When the closing animation has ended.
    Action closeAction = nullptr;
    /// Right after a reward has been granted.
    Action claimAction = nullptr;
};

Sprite GoalIcon(DailyTaskMissionType type);
Sprite GoalIcon(DailyQuestType type);

/// The strip under a feature button: a countdown to midnight, or a word.
class ButtonStrip {
public:
    void ShowCountdown() const;
    void ShowClaim() const;
    void ShowWord(std::string word, std::string_view sprite) const;
    bool IsCounting() const;
    Node& GetNode() const { return _background->GetNode(); }

    void Describe(Fields& fields);

private:
    void SetLook(std::string_view sprite, bool isCounting) const;

    Ref<Image> _background;
    Ref<ZorlaTMPText> _counterText;
    Ref<ZorlaTMPText> _infoText;
    Ref<Node> _clock;
};

/// Adds to a sequence that starts a claim: a part of the reward rises and fades, from `time` on.
void InsertRewardRise(Sequence& sequence, Graphic& part, float time = 0);

/// A countdown that is checked once a second has reached its end.
bool IsLastSecondOfDay();

} // namespace lanternook
