// How the daily quest and the daily task join the home screen and the level's end.

#include "game/daily/daily_quest/daily_quest_button.h"
#include "game/daily/daily_quest/daily_quest_popup.h"
#include "game/daily/daily_task/daily_task_button.h"
#include "game/daily/daily_task/daily_task_popup.h"
#include "game/foundation/events/announce.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/home/decor/indicator_animations.h"
#include "game/home/menu/menu_feature.h"
#include "game/level_ui/level_end/level_end_panel.h"
#include "game/level_ui/level_end/level_end_tutorial.h"
#include "game/levels/events/interface_events.h"

namespace lanternook {
namespace {

constexpr float EventGainDelay = 0.5f;

/// A popup that keeps its button up to date, and calls `next` once it has closed.
template <class Button>
GoalPopupProperties Refreshing(Button& button, const Action& next) {
    return {.closeAction = button.Bind([&button, next] {
                button.SetButtonProperties();
                next();
            }),
            .claimAction = button.Bind(&Button::SetButtonProperties)};
}

/// The quest's popup, on either screen.
template <class Feature>
class QuestFeature : public Feature {
public:
    void Describe(Fields& fields) override {
        Feature::Describe(fields);
        fields.Handle("OnDailyQuestClicked", this->Bind([this] {
            OpenPopup(nullptr);
            DailyQuestManager::SetDailyQuestButtonIndicatorStatus(0);
        }));
    }

protected:
    DailyQuestButton& Face() const { return this->GetNode().template GetComponent<DailyQuestButton>(); }

    void OpenPopup(const Action& next) {
        this->Menu().template OpenPopup<DailyQuestPopup>(Refreshing(Face(), next));
        DailyQuestManager::SetDailyQuestIntroduced(1);
    }
};

/// The task's popup, on either screen.
template <class Feature>
class TaskFeature : public Feature {
public:
    void Describe(Fields& fields) override {
        Feature::Describe(fields);
        fields.Handle("OnDailyTaskButtonClicked", this->Bind([this] { OnDailyTaskButtonClicked(); }));
    }

    void OfferPopup(const Action& next) override {
        if (DailyTaskManager::CheckPopupOpen())
            OpenPopup(next);
        else
            next();
    }

protected:
    DailyTaskButton& Face() const { return this->GetNode().template GetComponent<DailyTaskButton>(); }
    virtual void OnOpenedByTap() {}

private:
    void OnDailyTaskButtonClicked() {
        if (!DailyTaskManager::IsDailyTaskActive()) {
            this->Menu().ShowLockedToast(DailyTaskManager::GetStartingLevel());
            return;
        }
        // Missions count only once introduced, and a player who has been shown them expects that they do.
        DailyTaskManager::SetDailyTaskIntroduced(1);
        OpenPopup(nullptr);
        OnOpenedByTap();
    }

    void OpenPopup(const Action& next) {
        this->Menu().template OpenPopup<DailyTaskPopup>(Refreshing(Face(), next));
        DailyTaskManager::SetDailyTaskPushed(1);
    }
};

/// A home button whose badge starts its shake anew at every opening.
class BadgedMenuFeature : public MenuFeature {
public:
    void Describe(Fields& fields) override { fields("indicator", _indicator); }

protected:
    void ShakeIndicator() const { New<IndicatorShakeAnimation>(_indicator)->Play(); }

private:
    Ref<Node> _indicator;
};

class DailyQuestMenuFeature final : public QuestFeature<BadgedMenuFeature> {
    void Refresh(MenuOpening) override {
        Face().Initialize();
        ShakeIndicator();
    }

    void OfferPopup(const Action& next) override {
        if (DailyQuestManager::CheckPopupOpen())
            OpenPopup(next);
        else
            next();
    }
};

class DailyTaskMenuFeature final : public TaskFeature<BadgedMenuFeature> {
    // After a daily level's win the reward popup updates the button, once it can be seen again.
    void Refresh(MenuOpening opening) override {
        if (opening == MenuOpening::Usual)
            Face().MenuInitialize();
        ShakeIndicator();
    }
};

class LevelEndDailyQuest final : public QuestFeature<LevelEndFeature> {
public:
    void Describe(Fields& fields) override {
        QuestFeature::Describe(fields);
        fields("standsInFor", _standsInFor);
    }

private:
    void Refresh(LevelEndKind kind) override {
        Face().Initialize();
        if (kind == LevelEndKind::HardLevelEvent)
            CoroutineManager::Delay(Bind([this] { ShowGain(nullptr); }), EventGainDelay);
    }

    bool ShowGain(const Action& next) override { return Face().DailyQuestGainAnimation(next); }

    void OfferPopup(const Action& next) override {
        if (DailyQuestManager::CheckPopupOpen())
            OpenPopup(Bind([this] { Panel().ContinuePopupChainAfter(*_standsInFor); }));
        else
            next();
    }

    /// The step of the chain that waits for another time when the quest's popup has opened.
    Ref<LevelEndFeature> _standsInFor;
};

/// Points the tasks out at the end of the level that unlocks them.
class LevelEndDailyTask final : public TaskFeature<LevelEndFeature> {
    void OfferPopup(const Action& next) override {
        if (!OnDailyTaskTutorialOpening())
            TaskFeature::OfferPopup(next);
    }

    /// Ends the chain with the balloon, as other introductions do; false when the tasks are known already.
    bool OnDailyTaskTutorialOpening() {
        if (!DailyTaskManager::IsDailyTaskActive() || DailyTaskManager::IsDailyTaskIntroduced())
            return false;
        DailyTaskManager::SetDailyTaskIntroduced(1);
        DailyTaskManager::SetDailyTaskPushed(1);
        Face().Initialize();
        Panel().levelEndTutorial->Open(GetNode(), "dailyTaskTutorialKey");
        return true;
    }

    void Refresh(LevelEndKind kind) override {
        Face().Initialize();
        if (kind == LevelEndKind::HardLevelEvent)
            CoroutineManager::Delay(Bind([this] { ShowGain(nullptr); }), EventGainDelay);
    }

    bool ShowGain(const Action& next) override { return Face().DailyTaskGainAnimation(next); }
    void OnOpenedByTap() override { Announce<DailyTaskPopupOpenedEvent>(); }
};

const ComponentTypes<DailyQuestMenuFeature, DailyTaskMenuFeature, LevelEndDailyQuest, LevelEndDailyTask> Types;

} // namespace
} // namespace lanternook
