#pragma once

#include "engine/tween/tween.h"
#include "game/level_ui/hud/hud_part.h"
#include "game/levels/events/find_events.h"

namespace lanternook {

/// Pops a word of praise up over a found cat. The text rides on the picture meanwhile, and is taken back before the
/// picture can be destroyed with it.
class HudPraise final : public HudPart {
public:
    using HudPart::HudPart;

    void Initialize() override;
    void Destruct() override;

private:
    void CatFoundCongratulationsAnimation(const CatFoundCongratulationEventParameter& praise);
    void TakeBack();

    TweenHandle _sequence;
};

} // namespace lanternook
