/*
 * Keeps the find counter, the streak label and the lives in step with the level's events. In most
 * games a new count is shown at once, but in a GLIMMERLY game it waits in _pendingCount until the
 * goal trail has finished. The lives are never held back like this. LevelCreatedEvent has to come
 * before the updates, because it picks between the two ways.
 */
#include "game/level_ui/hud/hud_counters.h"

#include "engine/core/strings.h"
#include "game/foundation/util/zorla_utils.h"
#include "game/level_ui/widgets/life_holder.h"
#include "game/levels/events/timer_events.h"
#include "game/levels/model/level_info.h"

namespace lanternook {

void HudCounters::Initialize() {
    _subscriptions.Add<LevelCreatedEvent>(Bind(&HudCounters::OnLevelCreated));
    _subscriptions.Add<GameUIUpdateEvent>(Bind(&HudCounters::OnGameUIUpdate));
    _subscriptions.Add<GoalTrailAnimationCompleteEvent>(Bind(&HudCounters::OnGoalTrailAnimationComplete));
    _subscriptions.Add<CatFoundStreakEvent>(Bind(&HudCounters::CatHolderStreakAnimation));
    _subscriptions.Add<WrongMoveEvent>(Bind(&HudCounters::OnWrongMove));
    _subscriptions.Add<UnlimitedLifeCounterEditEvent>(Bind([this](const UnlimitedLifeCounterEditEventParameters& life) {
        _ui->lifeHolder->SetLifeCounterText(TimeSpan::FromSeconds(life.remainingTime));
    }));
    _subscriptions.Add<UnlimitedLifeCounterFinishedEvent>(_ui->lifeHolder->Bind(&LifeHolder::CloseUnlimitedLifeHolder));
}

void HudCounters::OnLevelCreated(const LevelCreatedEventParameters& level) {
    // Drops a count still waiting from the level before, which a late trail would otherwise write
    // over the new one.
    _pendingCount.reset();
    _isGlimmerlyGame = level.gameType == GameType::GLIMMERLY;
    SetCatFoundText({level.levelInfo->catFoundCount, level.levelInfo->totalCatCount, level.gameType});
    _ui->lifeHolder->SetLifeHolderProperties(*level.levelInfo);
    SetLives(*level.levelInfo);
}

void HudCounters::OnGameUIUpdate(const GameUIUpdateEventParameters& update) {
    SetLives(*update.levelInfo);
    const CatCount count{update.levelInfo->catFoundCount, update.levelInfo->totalCatCount, update.gameType};
    if (_isGlimmerlyGame)
        _pendingCount = count;
    else
        SetCatFoundText(count);
}

void HudCounters::OnGoalTrailAnimationComplete() {
    // Taking the count also empties the field, so a trail that ends with nothing pending changes
    // nothing.
    if (const auto count = std::exchange(_pendingCount, std::nullopt))
        SetCatFoundText(*count);
}

void HudCounters::SetCatFoundText(const CatCount& count) {
    Node& text = _ui->catGoalText->GetNode();
    // Finishes a bump still running, so that quick finds don't leave two tweens pulling at the
    // same scale.
    CompleteTweens(text);
    Sequence(Ref(text))
        .Append(text.ScaleTo(1.3f, 0.15f).Ease(Ease::OutSine))
        .Append(text.ScaleTo(1, 0.25f).Ease(Ease::InOutSine));
    // The text is still set in a GLIMMERLY game, though this counter object is hidden.
    _ui->inGameCatGoalObject->SetActive(count.gameType != GameType::GLIMMERLY);
    _ui->catGoalText->SetText(Format("{}/{}", count.found, count.total));
}

void HudCounters::SetLives(const LevelInfo& level) {
    // Lives are derived, not stored: 3 in total and 1 wrong move shows 2.
    _ui->lifeHolder->SetLifeCountText(level.totalLifeCount - level.wrongMoveCount);
}

void HudCounters::OnWrongMove() {
    // Reads the level that HudLook stored in the shared properties, so one must have been created
    // by now.
    if (!_ui->levelInfo->HasUnlimitedLives())
        _ui->lifeHolder->WrongMoveUIAnimation();
}

void HudCounters::CatHolderStreakAnimation(const CatFoundStreakEventParameter& streak) {
    Node& holder = *_ui->catStreakHolder;
    ZorlaTMPText& text = *_ui->catStreakHolderText;
    const float scale = ZorlaUtils::ForOrientation(1);

    // Must come before the setup below: completing the old sequence runs it to its end, where it
    // hides the holder, and Show then brings it back.
    _streak.Complete();
    text.SetText(Format("x{}", streak.streakCount));
    text.SetAlpha(0);
    holder.SetScale(scale);
    holder.Show();
    _streak = Sequence(_ui)
                  .Append(text.FadeTo(1, 0.25f))
                  .Join(holder.PunchScale(0.75f * scale, 0.25f, {.vibrato = 10}))
                  .Append(text.FadeTo(0, 0.5f))
                  .Hide(holder);
}

// The scales are absolute: the icon grows to 0.4 and ends at 0.33 whatever size it began with.
TweenHandle CatCounterTextUpdateAnimation(Node& catCounterIcon) {
    return Sequence(Ref(catCounterIcon))
        .Append(catCounterIcon.ScaleTo(0.4f, 0.15f))
        .Append(catCounterIcon.ScaleTo(0.33f, 0.15f));
}

} // namespace lanternook
