/*
 * Moves the offer through its statuses: it waits for time, for few cats or for the level's
 * opening, appears, then leaves or is claimed, and may return. `Enter` sets the status together
 * with its remaining seconds, and `CheckAppearTime` counts them down each frame. A click shows a
 * video, `Pay` credits the hints, and the animation's callbacks put the status and the shared game
 * state back in order. `_isTimerActive` pauses the whole course between a failure and a continue.
 */
#include "game/levels/offer/in_game_rewarded_controller.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/foundation/remote/remote_text.h"
#include "game/home/rocket/rocket_manager.h"
#include "game/levels/events/hint_events.h"
#include "game/levels/events/timer_events.h"
#include "game/monetization/ads/ad_manager.h"

namespace lanternook {
namespace {

constexpr float OpeningDelay = 1.25f;
constexpr float OpeningDelayWithRockets = 4.5f;
/// The player is reminded when less than this share of the time is left.
constexpr float ReminderShare = 0.2f;

struct Range {
    int least = 0;
    int most = 0;
};

/// Reads "4-6".
std::optional<Range> ParseRange(std::string_view text) {
    // "4-6" gives 4 and 6, and "4-4" is accepted. "5" has one part and "6-4" runs backwards, so
    // both give nothing.
    const std::vector<std::string> ends = Split(text, '-');
    if (ends.size() != 2)
        return std::nullopt;
    const std::optional<int> least = ParseInt(ends[0]);
    const std::optional<int> most = ParseInt(ends[1]);
    if (!least || !most || *least > *most)
        return std::nullopt;
    return Range{*least, *most};
}

/// A number from a range of cats. A text that is no range is reported, and the built-in one used.
int DrawFrom(std::string_view text) {
    std::optional<Range> range = ParseRange(text);
    if (!range) {
        ReportMalformedRemoteText("hint_popup_ingame_rewarded_parameters.in_game_rewarded_last_cat_appear_amount",
                                  text);
        // The built-in text has to be a valid range, since `value()` below throws if it is not.
        range = ParseRange(RemoteValues::BuiltIn().HintPopupInGameRewardedConfig.InGameRewardedLastCatAppearAmount);
    }
    // For "4-6" this draws from 3 to 6 and adds one, which gives 4, 5 or 6 provided that the draw
    // leaves out its upper end.
    return Random::Shared().Int(range.value().least - 1, range.value().most) + 1;
}

} // namespace

InGameRewardedController::InGameRewardedController(const GameLogicModuleProperties& properties, bool isAllowed)
    : LevelController(properties) {
    // Returning before the subscriptions is what keeps the offer off: without them no status is
    // entered and no event is fired.
    if (!_settings.isActive || !isAllowed)
        return;
    On<LevelCreatedEvent>(Bind(&InGameRewardedController::OnLevelCreate));
    OnAnyCompletion(Bind(&InGameRewardedController::Withdraw));
    // Only pauses. The status and the seconds left are kept, so a continue picks up where the
    // failure stopped.
    OnAnyFailure(Bind([this] { _isTimerActive = false; }));
    OnLocal<FailLevelContinueEvent>(Bind(&InGameRewardedController::ContinueTimer));
    // Extra time after a timed level ran out goes on as a continue does.
    On<InGameTimerIncreaseEvent>(Bind(&InGameRewardedController::ContinueTimer));
    OnLocal<LastCatEvent>(Bind(&InGameRewardedController::OnFindCounted));
    On<OnInGameRewardedButtonClicked>(Bind(&InGameRewardedController::OnButtonClicked));
    OnEveryFrame(Bind(&InGameRewardedController::CheckAppearTime));
}

InGameRewardedController::Variant InGameRewardedController::VariantOf(InGameRewardedType type) {
    using enum InGameRewardedType;
    const bool comesWithLevel = type == LEVEL_START_STREAK_INFINITE || type == LEVEL_START_STREAK_TIMER;
    // For example, `DEFAULT` is timed and goes for good, `INFINITE` stays until claimed and then
    // returns, and `STREAK_TIMER` is timed, returns and pays by streak.
    return {.isTimed = type != INFINITE && type != LEVEL_START_STREAK_INFINITE && type != STREAK_INFINITE,
            .returns = type != DEFAULT,
            .isStreak = comesWithLevel || type == STREAK_INFINITE || type == STREAK_TIMER,
            .comesWithLevel = comesWithLevel};
}

void InGameRewardedController::OnLevelCreate(const LevelCreatedEventParameters& level) {
    // Stops an appearance still pending from the level before, which would otherwise show up in
    // this one.
    Withdraw();
    _isReminded = false;
    _isTimerActive = true;
    // Fired ahead of the draw, so the interface hears it even for a level that gets no offer.
    GlobalBus().Fire<InGameRewardedInitializeEvent>();

    // A chance of 0 never passes, since no draw is below 0.
    const bool isDrawn = Random::Shared().Int(0, 100) < _settings.levelStartChance;
    if (!isDrawn || PlayerPrefsManager::GetLevel() < _settings.startingLevel)
        return;
    if (!level.isRetry)
        _streakCount = 0;

    if (_variant.comesWithLevel) {
        // A level that already has finds is not at its start, so it gets no offer of this variant.
        if (_levelInfo->catFoundCount > 0 || !IsBelowStreakLimit())
            return;
        // Neither the frame clock nor a find acts on `STREAK`, so the button waits for
        // `OfferAtLevelStart` to bring it.
        Enter(Status::STREAK);
        OfferAtLevelStart();
    } else if (_settings.appearTime > 0) {
        Enter(Status::APPEARTIME, _settings.appearTime);
    } else {
        // Drawn once for each level, so the threshold stays put while cats are found.
        _lastCatAmount = DrawFrom(_settings.lastCatsAppearAmount);
        Enter(Status::CATFOUND);
    }
}

void InGameRewardedController::Withdraw() {
    // The routine has to be stopped too, because `Appear` does not check the status and would
    // bring the button back.
    _delayedAppearance.Stop();
    Enter(Status::NONE);
}

void InGameRewardedController::Enter(Status status, int seconds) {
    _status = status;
    // A status entered without seconds gets 0, so one that runs on the clock has to be given its
    // time.
    _secondsLeft = static_cast<float>(seconds);
}

void InGameRewardedController::AppearAfterOpening(float extraSeconds) {
    if (RocketManager::IsRocketTutorialAvailable())
        return;
    const float delay = RocketManager::HasRocketsToFire() ? OpeningDelayWithRockets : OpeningDelay;
    // With rockets to fire and 2 extra seconds the wait is 6.5 seconds. The handle is kept so that
    // `Withdraw` can stop the routine.
    _delayedAppearance = AppearAfter(delay + extraSeconds).Start();
}

Routine InGameRewardedController::AppearAfter(float seconds) {
    co_await Seconds{seconds};
    // A level that has been failed meanwhile gets its offer only if it is continued.
    co_await Until([this] { return _isTimerActive; });
    Appear();
}

void InGameRewardedController::OnFindCounted() {
    const int catsLeft = _levelInfo->CatsLeft();
    // With a drawn amount of 5 the button comes at the first counted find that leaves 5 cats or
    // fewer, but not at the find that leaves none.
    const bool areFewLeft = catsLeft > 0 && catsLeft <= _lastCatAmount;
    if (_status == Status::CATFOUND && areFewLeft && (!_variant.isStreak || IsBelowStreakLimit()))
        Appear();
}

void InGameRewardedController::CheckAppearTime(float deltaTime) {
    if (!_isTimerActive || State().IsOpeningOrOnboarding() || State().Is(GameStateType::INGAME_REWARDED_CLAIM))
        return;

    // Outside the streak variants `_streakCount` stays 0, so there the limit only requires
    // `streakCount` to be above 0.
    const bool willReturn = _status == Status::DISAPPEARED && _variant.returns && IsBelowStreakLimit();
    if (_status == Status::APPEARED && _variant.isTimed) {
        _secondsLeft -= deltaTime;
        CountDown();
    } else if (_status == Status::APPEARTIME || willReturn) {
        _secondsLeft -= deltaTime;
        if (_secondsLeft <= 0)
            Appear();
    }
}

void InGameRewardedController::CountDown() {
    const auto totalTime = static_cast<float>(_settings.leaveTime);
    // With a leave time of 30 the reminder comes below 6 seconds. It comes once a level, even if
    // the button returns, since only a new level clears the flag.
    if (_secondsLeft < totalTime * ReminderShare && !std::exchange(_isReminded, true))
        GlobalBus().Fire<InGameRewardedReminderEvent>();
    // Fired before the check for the end, so the last countdown may carry zero or slightly less.
    GlobalBus().Fire<InGameRewardedButtonCountdownEvent>({totalTime, _secondsLeft});
    if (_secondsLeft <= 0)
        Disappear();
}

void InGameRewardedController::Appear() {
    GlobalBus().Fire<InGameRewardedAppearEvent>({_settings.inGameRewardedType, _streakCount, _variant.isTimed});
    Enter(Status::APPEARED, _settings.leaveTime);
}

void InGameRewardedController::Disappear() {
    GlobalBus().Fire<InGameRewardedDisappearEvent>();
    // A claim can finish after the level was won and the offer withdrawn. The button is still told
    // to go, but the status stays `NONE`, so no return is scheduled.
    if (_status != Status::NONE)
        Enter(Status::DISAPPEARED, _settings.reAppearTime);
}

void InGameRewardedController::OnButtonClicked() {
    if (_status != Status::NONE)
        Service<AdManager>().ShowRewardedVideo(Bind(&InGameRewardedController::Pay),
                                               RewardVideoSourceType::INGAME_REWARDED);
}

void InGameRewardedController::Pay() {
    // This state stops the offer's clock until `OnPaid` sets `IDLE`, so the animation has to call
    // `onCompleteAction`.
    State().ChangeTo(GameStateType::INGAME_REWARDED_CLAIM);
    // Streak claims pay 1, 2, 3 and so on. With a limit of 3 the button stays after the first two
    // and leaves after the third.
    const int hints = _variant.isStreak ? ++_streakCount : _settings.hintAmount;
    // Credited before the animation is requested, so the payment does not depend on the animation
    // finishing.
    PlayerPrefsManager::IncreaseHintCount(hints);

    const bool staysForMore = _variant.isStreak && IsBelowStreakLimit();
    GlobalBus().Fire<InGameRewardedAnimationEvent>(
        {.isStreakVariant = _variant.isStreak,
         .onCompleteAction = Bind(&InGameRewardedController::OnPaid, staysForMore),
         .disappearAction = staysForMore ? Action() : Action(Bind(&InGameRewardedController::Disappear)),
         .animationObjectCount = hints});
}

void InGameRewardedController::OnPaid(bool staysForMore) {
    // The button gets its full time again for the next claim, unless the offer was withdrawn
    // during the animation.
    if (staysForMore && _status != Status::NONE)
        Enter(Status::APPEARED, _settings.leaveTime);
    State().ChangeTo(GameStateType::IDLE);
}

} // namespace lanternook
