#pragma once

#include "engine/ui/text.h"
#include "game/foundation/widgets/animation.h"

namespace lanternook {

/// A word of praise, in a random colour and at a random tilt, that pops up and fades.
class NiceTextAnimation final : public IAnimation {
public:
    explicit NiceTextAnimation(Ref<Text> text) : _text(std::move(text)) {}

    void Prepare() override;
    void Animate() override;
    void Stop();

private:
    Ref<Text> _text;
    TweenHandle _sequence;
};

} // namespace lanternook
