/*
 * Writes time spans into texts, has the font manager set their fonts and types texts out. Except
 * for the double counter, the formats here start from UnitsOf and differ in how many units they
 * keep and whether zeros show. Both typewriter animations only choose a pace and leave the work to
 * Type, which raises maxVisibleCharacters step by step.
 */
#include "game/foundation/widgets/zorla_text.h"

#include "engine/scene/fields.h"
#include "game/foundation/language/font_manager.h"
#include "game/foundation/util/time_extensions.h"

namespace lanternook {
namespace {

const ComponentTypes<ZorlaTMPText, RibbonTextController> Types;

struct Amount {
    std::string Unit() const { return Localization::Get(unitKey); }

    int count = 0;
    std::string_view unitKey;
};

/// From the largest unit that is not zero down to the seconds, and never fewer than `least` units.
std::vector<Amount> UnitsOf(TimeSpan span, std::size_t least) {
    std::vector<Amount> units{{span.Days(), "dayShortKey"},
                              {span.Hours(), "hourShortKey"},
                              {span.Minutes(), "minuteShortKey"},
                              {span.Seconds(), "secondShortKey"}};
    // Zeros go only from the front: 1 day and 5 minutes keeps its 0 hours. Callers pass at least
    // 1, so the list is never empty.
    while (units.size() > least && units.front().count < 1)
        units.erase(units.begin());
    return units;
}

Routine Type(Ref<Text> text, float secondsEach, float startingDelay) {
    // Counted once, so a text that is replaced while typing is still revealed only up to the old
    // length.
    const int length = static_cast<int>(CountCharacters(text->GetText()));
    text->maxVisibleCharacters = 0;
    co_await Seconds{startingDelay};
    // The text may be destroyed during any wait, so it is checked before each step.
    for (int typed = 0; typed < length && text; ++typed) {
        ++text->maxVisibleCharacters;
        co_await Seconds{secondsEach};
    }
}

} // namespace

void ZorlaTMPText::ToDoubleCounterFormat(TimeSpan span) {
    SetText(TimeSpanExtensions::ToCounterFormat(span));
}

void ZorlaTMPText::ToTripleCounterFormat(TimeSpan span, std::optional<int> monoSpaceFactor) {
    std::vector<std::string> numbers;
    for (const Amount& amount : UnitsOf(span, 2))
        numbers.push_back(monoSpaceFactor ? Format("<mspace={}>{:02}</mspace>", *monoSpaceFactor, amount.count)
                                          : Format("{:02}", amount.count));
    // Three units at most: 1 day, 2:03:04 gives "01:02:03" without the seconds, and 45 seconds
    // gives "00:45".
    SetText(Join(std::span(numbers).first(std::min<std::size_t>(numbers.size(), 3)), ":"));
}

std::string ZorlaTMPText::CounterWithTag(TimeSpan span) {
    const std::vector<Amount> units = UnitsOf(span, 1);
    std::string text = Format("{}{}", units[0].count, units[0].Unit());
    // With only seconds left there is no second unit, hence the size check. A smaller unit does
    // not step in for a zero: 1 day and 5 minutes gives "1d" in English.
    if (units.size() > 1 && units[1].count != 0)
        text += Format(" {}{}", units[1].count, units[1].Unit());
    return text;
}

void ZorlaTMPText::ToCounterFormatWithTagForStarterPack(TimeSpan span) {
    // At least 2 units, as both are read below without a check.
    const std::vector<Amount> units = UnitsOf(span, 2);
    SetText(Format("{:02}{} {:02}{}", units[0].count, units[0].Unit(), units[1].count, units[1].Unit()));
}

void ZorlaTMPText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("isOnlyNumber", isOnlyNumber);
}

void ZorlaTMPText::OnCreate() {
    // The loading screen's texts come before the services.
    if (const auto* const fonts = ServiceLocator::FindService<FontManager>(); fonts && !isOnlyNumber)
        fonts->SetTextFontProperties(*this);
    Text::OnCreate();
}

void RibbonTextController::Describe(Fields& fields) {
    fields("ribbonText", ribbonText);
}

Routine TextAnimator::TypeWriterAnimation(Ref<Text> text, float startingDelay) {
    return Type(std::move(text), 0.001f, startingDelay);
}

Routine TextAnimator::TypeWriterAnimationWithTime(Ref<Text> text, float animTime, float startingDelay) {
    const auto length = static_cast<float>(CountCharacters(text->GetText()));
    // 50 characters in 2 seconds get 0.04 each, with the starting delay on top. An empty text
    // counts as 1, to avoid dividing by zero.
    return Type(std::move(text), animTime / std::max(length, 1.f), startingDelay);
}

} // namespace lanternook
