/*
 * Decodes short remote codes, draws weighted random indices and gathers small helpers for numbers,
 * layout, colours and data files. Nothing is stored here; some results depend on the shared random
 * source, the screen, the main camera or the remote values.
 */
#include "game/foundation/util/zorla_utils.h"

#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"
#include "engine/world/camera.h"
#include "game/foundation/remote/remote_values.h"

#include <cmath>
#include <numeric>

namespace lanternook {

RewardType ZorlaUtils::GetRewardType(std::string_view code) {
    const std::string letters = ToLower(code);
    if (letters == "l")
        return RewardType::LIFE;
    if (letters == "r")
        return RewardType::ROCKET;
    if (letters == "s")
        return RewardType::SUBS;
    if (letters == "ec")
        return RewardType::EPICCAT;
    // "h" has no case of its own and lands here, as does an empty code.
    return RewardType::HINT;
}

SpecialNormalGameType ZorlaUtils::GetSpecialNormalGameType(std::string_view code) {
    return ToLower(code) == "t" ? SpecialNormalGameType::TIMER : SpecialNormalGameType::NONE;
}

bool ZorlaUtils::IsStreakAvailable() {
    return Remote().StreakParameter;
}

// Draws a point below the sum of the weights and walks along them until it is used up. With
// weights 1 and 3, a draw of 2.5 leaves 1.5, then -1.5, so the index is 1.
int ZorlaUtils::GetWeightedRandomIndex(std::span<const float> weights) {
    float rest = Random::Shared().Float(0, std::accumulate(weights.begin(), weights.end(), 0.f));
    for (int index = 0; index < std::ssize(weights); ++index) {
        rest -= weights[index];
        // Strictly below 0, so that a weight of 0 is not picked by a draw of 0.
        if (rest < 0)
            return index;
    }
    // Reached when there are no weights, when all are 0, or when rounding leaves a little over.
    return 0;
}

bool ZorlaUtils::IsThisInteger(float value) {
    constexpr float RelativeTolerance = 1e-6f;
    constexpr float LeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    const float whole = std::nearbyint(value);
    const float magnitude = std::max(std::abs(value), std::abs(whole));
    // The tolerance grows with the value: 3.000002 passes, 3.00001 does not. The least tolerance
    // lets 0 itself pass, since 0 < 0 would fail.
    return std::abs(value - whole) < std::max(RelativeTolerance * magnitude, LeastTolerance);
}

float ZorlaUtils::Hypotenus(float a, float b) {
    return std::hypot(a, b);
}

float ZorlaUtils::GetLandscapeRatio(float baseFactor) {
    const Rect view = Camera::Main().PixelRect();
    return Screen::Width() * baseFactor / (view.Height() - view.min.y - 10);
}

float ZorlaUtils::ForOrientation(float baseFactor) {
    return Screen::IsPortrait() ? baseFactor : GetLandscapeRatio(baseFactor);
}

void ZorlaUtils::SetImageHexToColor(Graphic& image, std::string_view hexCode) {
    image.SetColor(Color::Parse(hexCode).value_or(image.GetColor()));
}

std::string ZorlaUtils::LoadTextFileFromResources(std::string_view name) {
    return Content::Read(std::filesystem::path("data") / name);
}

} // namespace lanternook
