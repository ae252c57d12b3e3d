/*
 * Decides from the remote settings and the stored progress whether to ask for a rating, and
 * handles the answer. The popup keeps the number of chosen stars and redraws them at each tap. On
 * confirm, a full score goes through the two steps of the store's review, request and launch,
 * while a lower one just closes the popup.
 */
#include "game/home/level_flow/rate_us_popup.h"

#include "device/device.h"
#include "device/review.h"
#include "engine/scene/fields.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_values.h"

namespace lanternook {

const ComponentTypes<RateUsPopup> Types;

namespace {

/// An interval of 0 means only once, and -1 divides everything.
bool IsOnInterval(int levelsSinceStart, int interval) {
    // Testing for 0 first also keeps the remainder from dividing by zero. With an interval of 5,
    // distances 0, 5 and 10 pass and 7 does not.
    return interval == 0 ? levelsSinceStart == 0 : levelsSinceStart % interval == 0;
}

} // namespace

bool RateUsReviewManager::IsPopupShownAvailable() {
    const RateUsConfig& config = Remote().RateUsConfig;
    const int level = PlayerPrefsManager::GetLevel();
    // The floor on the level is needed beside the interval: level 5 with a start of 10 and an
    // interval of 5 gives -5 % 5 == 0, which would pass.
    return config.IsActive && level >= config.StartingLevel &&
           IsOnInterval(level - config.StartingLevel, config.RepeatLevelInterval) &&
           PlayerPrefsManager::GetRateUsPopupShownCount() < config.ShownCount &&
           !PlayerPrefsManager::IsRateUsReviewed();
}

// The launch follows a successful request, and a failure in either step ends in the same negative
// callback. The reviewed mark is set after a successful launch alone, so a failure does not rule
// out asking again.
void RateUsReviewManager::RateUs(const Action& successCallback, const Action& negativeCallback) {
    const Action onFailed = negativeCallback.Pinned();
    const ServiceCallback onLaunched =
        Unbound([onReviewed = successCallback.Pinned(), onFailed](const ServiceResult& launch) {
            if (!launch.Succeeded()) {
                onFailed();
                return;
            }
            onReviewed();
            PlayerPrefsManager::SetRateUsReviewed();
        });
    Device::Review().Request(Unbound([onLaunched, onFailed](const ServiceResult& request) {
        if (request.Succeeded())
            Device::Review().Launch(onLaunched);
        else
            onFailed();
    }));
}

void RateUsPopup::Refresh() {
    // Star i is lit when i is below the count: 3 lights indices 0 to 2, and 0 leaves all dark.
    for (int i = 0; i < std::ssize(_view.starObjects); ++i)
        _view.starObjects[i]->SetActive(i < _currentClickedStar);
}

void RateUsPopup::OnStarClicked(int starCount) {
    _currentClickedStar = starCount;
    Refresh();
}

void RateUsPopup::OnConfirmButtonClicked() {
    // The review answers through callbacks, so the buttons are locked to stop a second confirm
    // from starting another request meanwhile. Success and failure both close the popup.
    SetButtonsInteractable(false);
    const Action close = Bind([this] { CloseSelf(); });
    // Star counts start at 1, so the full score equals the size of the list; changing the number
    // of stars in the view moves this threshold too.
    if (_currentClickedStar == std::ssize(_view.starObjects))
        RateUsReviewManager::RateUs(close, close);
    else
        close();
}

void RateUsPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Handle("OnStarClicked", Bind(&RateUsPopup::OnStarClicked));
    fields.Handle("OnConfirmButtonClicked", Bind(&RateUsPopup::OnConfirmButtonClicked));
    fields.Handle("OnCloseButtonClicked", Bind([this] { CloseSelf(); }));
}

} // namespace lanternook
