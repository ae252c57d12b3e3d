/*
 * Switches the life display between a number and the infinity sign, and shakes the heart on a
 * wrong move. The level's free-life range is remembered when the level is set, so the look can be
 * worked out again once a timed reward ends.
 */
#include "game/level_ui/widgets/life_holder.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/foundation/remote/remote_values.h"
#include "game/levels/model/level_info.h"

namespace lanternook {

const ComponentTypes<LifeHolder> Types;

void LifeHolder::SetLifeHolderProperties(const LevelInfo& level) {
    SetActive(Remote().LifeConfig.IsActive);
    // Must be stored before ShowLook, which reads it to decide on the countdown.
    _isInUnlimitedLifeLevelRange = level.IsInUnlimitedLifeLevelRange();
    ShowLook(level.HasUnlimitedLives());
}

// A limited level shows the number alone. Unlimited lives show the sign, with the countdown added
// only outside the free range.
void LifeHolder::ShowLook(bool isUnlimited) {
    _lifeCountText->SetActive(!isUnlimited);
    _lifeInfinityIconObject->SetActive(isUnlimited);
    // Free lives that never run out have no time to show.
    _lifeHolderCounterObject->SetActive(isUnlimited && !_isInUnlimitedLifeLevelRange);
}

void LifeHolder::WrongMoveUIAnimation() {
    // A shake returns to where it began, so one begun within another would leave the heart askew.
    _shake.Complete();
    Node& heart = *lifeHolderRectTransform;
    // The heart shrinks to 0.9 and is back at full size after 0.1 seconds, while the shake goes on
    // to 0.3.
    _shake = Sequence(this)
                 .Append(heart.ShakePosition(9, 0.3f, {.vibrato = 20}).Ease(Ease::OutSine))
                 .Join(heart.ScaleTo(0.9f, 0.05f).Ease(Ease::OutSine))
                 .Insert(0.05f, heart.ScaleTo(1, 0.05f).Ease(Ease::OutSine));
}

Ref<Node> LifeHolder::LowestPart() const {
    // Read at the time of the call, so ask again after the look has changed.
    return _lifeHolderCounterObject->IsActive() ? _lifeHolderCounterObject : lifeHolderRectTransform;
}

void LifeHolder::Describe(Fields& fields) {
    fields("lifeHolderRectTransform", lifeHolderRectTransform);
    fields("lifeHolderCanvas", lifeHolderCanvas);
    fields("lifeHolderCounterObject", _lifeHolderCounterObject);
    fields("lifeInfinityIconObject", _lifeInfinityIconObject);
    fields("lifeCountText", _lifeCountText);
    fields("lifeCounterText", _lifeCounterText);
}

} // namespace lanternook
