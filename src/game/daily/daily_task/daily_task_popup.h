/*
 * Declares the popup for the day's missions, along with the scene references it draws into. The
 * popup keeps no progress or claim state of its own, just a ticker and the handles of its running
 * animations, and reads the rest from `DailyTaskManager` whenever it's drawn.
 */
#pragma once

#include "game/daily/daily_task/daily_task_views.h"
#include "game/foundation/popups/popup.h"
#include "game/home/feature_button/second_ticker.h"

namespace lanternook {

struct DailyTaskPopupView {
    Ref<Node> panel;
    // One entry for each row the popup can show, filled from the top of the vector in the order of
    // the missions.
    std::vector<Ref<DailyTaskMissionItem>> missionItems;
    Ref<ZorlaTMPText> allTaskFinishedText;
    Ref<Node> countDownHolder;
    Ref<ZorlaTMPText> countDownText;
    // Holds the small claim button and the watch button; it's shown instead of `claimButton` while
    // a video is on offer.
    Ref<Node> twoButtonHolder;
    Ref<DailyTaskClaimFace> claimButton;
    Ref<DailyTaskClaimFace> smallClaimButton;
    Ref<DailyTaskClaimFace> watchButton;
    Ref<Image> topCatImage;
    Sprite openedEyesCat;
    Sprite closedEyesCat;

    void Describe(Fields& fields);
};

using DailyTaskPopupProperties = GoalPopupProperties;

/// Today's missions and their one reward, which a video doubles. It closes by itself at midnight.
class DailyTaskPopup final : public Popup<DailyTaskPopupView, DailyTaskPopupProperties> {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;
    void OnOpeningAnimationComplete() override;
    void OnClosingAnimationComplete() override;
    void OnUpdate() override;
    // The blink and the bob loop without end, so they have to be stopped when the popup goes away.
    void OnDisable() override { StopCat(); }

    void ShowMissions();
    void ShowButtons();
    void ShowCountdown();
    void StopCat();

    void OnClaimButtonClicked(const DailyTaskClaimFace& face);
    void OnWatchButtonClicked();
    void WatchFunction();
    void Claim(const RewardInfo& reward, RewardResource source, const DailyTaskClaimFace& face, float delay);
    void FinishClaim();
    void OpenToastMessage() const;

    SecondTicker _ticker;
    TweenHandle _blink;
    TweenHandle _bob;
    // Kept so that `Refresh` can stop a claim animation before it calls `FinishClaim`.
    TweenHandle _claim;
};

} // namespace lanternook
