/*
 * Shows a random word of praise that punches, waits, fades and hides itself. Call `Prepare` before
 * each `Animate`: the last run leaves the text faded out, and `Prepare` sets its colour, tilt and
 * key again.
 */
#include "game/level_ui/goal_strip/nice_text_animation.h"

#include "engine/core/random.h"

#include <array>

namespace lanternook {
namespace {

constexpr std::array Colors{Color::Hex(0xC1F0FA), Color::Hex(0xBEF5C7), Color::Hex(0xFFAE9B), Color::Hex(0xCBC5F5)};
constexpr std::array Keys{"glimmerlyItemFoundCongratz1Key", "glimmerlyItemFoundCongratz2Key",
                          "glimmerlyItemFoundCongratz3Key", "glimmerlyItemFoundCongratz4Key"};
constexpr int LeastTilt = 4;
constexpr int GreatestTilt = 8;

} // namespace

void NiceTextAnimation::Prepare() {
    Stop();
    Random& random = Random::Shared();
    const int side = random.Coin() ? 1 : -1;
    // A punch that was killed halfway can leave the scale off, so it is reset here.
    _text->GetNode().SetScale(1);
    // The side is drawn apart from the angle, which keeps the word from coming out almost level:
    // side -1 with a draw of 6 gives -6.
    _text->GetNode().SetRotation(static_cast<float>(side * random.Int(LeastTilt, GreatestTilt + 1)));
    _text->SetColor(random.Pick(Colors));
    _text->SetKey(random.Pick(Keys));
}

void NiceTextAnimation::Animate() {
    Node& node = _text->GetNode();
    node.Show();
    _sequence.Kill();
    _sequence = Sequence(node)
                    .Append(node.PunchScale(0.25f, 0.25f))
                    .Wait(0.5f)
                    .Append(_text->FadeTo(0, 0.35f))
                    .Hide(node)
                    .Then(_onComplete);
}

// Killing the sequence also skips `_onComplete`, so a stopped word does not report that it has
// finished.
void NiceTextAnimation::Stop() {
    _sequence.Kill();
    _text->SetActive(false);
}

} // namespace lanternook
