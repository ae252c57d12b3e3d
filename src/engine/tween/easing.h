#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace lanternook {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// A value over time, through keys with a slope on either side. It is flat before the first key and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    float operator()(float time) const;

    std::vector<Key> keys;
};

/// How progress follows time: one of the standard eases, or a curve stretched over the whole duration.
class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    /// `overshoot` is how far the Back eases swing out.
    Easing(Ease ease = Ease::OutQuad, float overshoot = DefaultOvershoot) : _ease(ease), _overshoot(overshoot) {}
    Easing(Curve curve) : _curve(std::make_shared<Curve>(std::move(curve))) {}

    /// An ease's name, or keys written "time,value[,inTangent,outTangent]" with spaces between.
    static std::optional<Easing> Parse(std::string_view text);

    float operator()(float time) const;

private:
    Ease _ease = Ease::Linear;
    float _overshoot = DefaultOvershoot;
    std::shared_ptr<const Curve> _curve;
};

} // namespace lanternook
