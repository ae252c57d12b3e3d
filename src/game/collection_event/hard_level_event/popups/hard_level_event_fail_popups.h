#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/level_ui/fail/two_stage_fail_popup.h"

namespace lanternook {

class RewardTrackView;

using HardLevelEventFailPopupProperties = TwoStageFailPopupProperties;
using HardLevelEventTimeFailPopupProperties = TwoStageFailPopupProperties;

/// A failed event level: both stages show the week's track, and the second the epic cat that is at stake.
class EventFailPopup : public TwoStageFailPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void Refresh() override;
    void SetSecondPopupProperties() override;

private:
    Ref<RewardTrackView> _rewardTrack;
    Ref<Image> _catImage;
};

/// An event level's time has run out.
class HardLevelEventTimeFailPopup final : public EventFailPopup {};

/// An event level's lives have run out. It stays until a video has paid and the level continues.
class HardLevelEventFailPopup final : public EventFailPopup {
private:
    void Initialize() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void SetFirstPopupProperties() override;
    void SetSecondPopupProperties() override;

    Subscriptions _subscriptions;
};

} // namespace lanternook
