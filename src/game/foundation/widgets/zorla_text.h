#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/text.h"

namespace lanternook {

/// The game's names for the engine's text styles, in the same order.
enum class TextMaterial {
    DEFAULT,
    OUTLINE,
    BOLD_OUTLINE,
    UNDERLAY,
    OUTLINEINNERSHADOWRED,
    OUTLINEINNERSHADOWGREEN,
    OUTLINEINNERSHADOWORANGE,
    OUTLINEINNERSHADOWPURPLE,
};

/// The game's text: it takes the font of the player's language, and can show a span of time.
class ZorlaTMPText : public Text {
public:
    TextMaterial GetTextMaterial() const { return static_cast<TextMaterial>(textStyle); }
    void SetTextMaterial(TextMaterial material) { textStyle = static_cast<TextStyle>(material); }
    void SetNumber(int number) { SetText(std::to_string(number)); }

    /// "01:05": days and hours, hours and minutes, or minutes and seconds.
    void ToDoubleCounterFormat(TimeSpan span);
    /// "01:05:30", or only minutes and seconds below an hour. With a factor, every digit is that wide.
    void ToTripleCounterFormat(TimeSpan span, std::optional<int> monoSpaceFactor = std::nullopt);
    /// "2d 3h", or "2d" when the second unit is 0.
    void ToCounterFormatWithTag(TimeSpan span) { SetText(CounterWithTag(span)); }
    /// "02d 03h", down to "00m 45s".
    void ToCounterFormatWithTagForStarterPack(TimeSpan span);
    /// Takes minutes, despite its name.
    void TimeFormatForSeconds(int minutes) { ToCounterFormatWithTag(TimeSpan::FromMinutes(minutes)); }
    void TimeFormatForDays(int days) { ToCounterFormatWithTag(TimeSpan::FromDays(days)); }

    /// What `ToCounterFormatWithTag` shows, for use inside a longer text.
    static std::string CounterWithTag(TimeSpan span);

    void Describe(Fields& fields) override;

    /// Such a text keeps the font it was given.
    bool isOnlyNumber = false;

protected:
    void OnCreate() override;
};

/// A text is in the world simply by being under no canvas.
using ZorlaTMPTextOnWorldPosition = ZorlaTMPText;

/// Switches the style of the text on a ribbon or a button, to go with its colour.
class RibbonTextController final : public Component {
public:
    void SetRibbonTextMaterial(TextMaterial material) { ribbonText->SetTextMaterial(material); }
    void Describe(Fields& fields) override;

    Ref<ZorlaTMPText> ribbonText;
};

/// Reveals a text one character at a time.
struct TextAnimator {
    static void SetVisibleCharacterCount(Text& text, int count) { text.maxVisibleCharacters = count; }
    /// A character every frame.
    static Routine TypeWriterAnimation(Ref<Text> text, float startingDelay);
    static Routine TypeWriterAnimationWithTime(Ref<Text> text, float animTime, float startingDelay);
};

} // namespace lanternook
