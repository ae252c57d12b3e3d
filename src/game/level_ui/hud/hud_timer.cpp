/*
 * Writes a number of seconds to the counter text and plays a half-second warning flash over the
 * counter, using only the widgets in the `ui` it is given.
 */
#include "game/level_ui/hud/hud_timer.h"

#include "engine/ui/image.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {
namespace {

constexpr Color CalmColor = Color::Hex(0x2c7bc9);
constexpr Color WarningColor = Color::Hex(0x7e282a);

} // namespace

void SetTimer(const GameUIMonoProperties& ui, int seconds) {
    ui.dailyInGameCounterText->ToDoubleCounterFormat(TimeSpan::FromSeconds(seconds));
}

void TimerWarningAnimation(const GameUIMonoProperties& ui) {
    Image& holder = *ui.dailyInGameRedCounterHolderImage;
    Text& text = *ui.dailyInGameCounterText;
    // Both start values are set outright, so the flash begins from a clear holder and calm text
    // whatever they showed before, and it ends on the same two values.
    holder.SetAlpha(0);
    text.SetColor(CalmColor);
    Sequence(Ref(holder))
        .Append(holder.FadeTo(1, 0.25f))
        .Join(text.ColorTo(WarningColor, 0.25f))
        .Append(holder.FadeTo(0, 0.25f))
        .Join(text.ColorTo(CalmColor, 0.25f));
}

} // namespace lanternook
