/*
 * Shows how far the run got, with a sad cat beside the reward track, and passes the two buttons on
 * to the actions the popup was opened with. Giving up closes the popup first and then runs its
 * action. Watching leaves the popup open and hands its action the means of closing it.
 */
#include "game/minigame/cups_and_ball/cups_and_ball_fail_popup.h"

#include "game/foundation/prefs/mini_game_prefs.h"
#include "game/home/rewards/track/reward_track_view.h"
#include "game/minigame/cups_and_ball/cat_face_controller.h"
#include "game/minigame/cups_and_ball/cups_and_ball_manager.h"

namespace lanternook {

const ComponentTypes<CupsAndBallFailPopup> Types;

void CupsAndBallFailPopupView::Describe(Fields& fields) {
    fields("rewardTrack", rewardTrack);
    fields("face", face);
}

void CupsAndBallFailPopup::Refresh() {
    _view.rewardTrack->Show({CupsAndBallManager::GetRewardTrack(), MiniGamePrefs::GetCupsAndBallsProgress()});
    _view.face->SetCatOpenedEyes(BoxCatMoodStatus::SAD);
    _view.face->StartBlinking(BoxCatMoodStatus::SAD, 3);
}

void CupsAndBallFailPopup::GiveUpButtonOnClick() {
    CloseSelf();
    _properties.giveUpAction();
}

void CupsAndBallFailPopup::WatchButtonOnClick() {
    // Until the receiver runs this closing action, both buttons stay on screen.
    _properties.watchAction(Bind([this] { CloseSelf(); }));
}

void CupsAndBallFailPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("GiveUpButtonOnClick", Bind(&CupsAndBallFailPopup::GiveUpButtonOnClick));
    fields.Handle("WatchButtonOnClick", Bind(&CupsAndBallFailPopup::WatchButtonOnClick));
}

} // namespace lanternook
