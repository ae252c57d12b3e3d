/*
 * Replaces `$name` in attribute text by its value, and mixes a colour with a dark or a light one
 * where a percentage follows. `Expand` copies the plain text and leaves each name to `TakeValue`,
 * which shortens the text as it reads.
 */
#include "bake/sprites/variables.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::string_view ShadeColour = "#5a3558";
constexpr std::string_view TintColour = "#fffaee";

// Judged by length and the leading sign alone, so the short form `#fff` does not count as a
// colour.
bool IsColour(std::string_view value) {
    return value.size() == ShadeColour.size() && value.starts_with('#');
}

std::string Mixed(std::string_view from, std::string_view to, int percent) {
    std::string mixed = "#";
    for (std::size_t at = 1; at < from.size(); at += 2) {
        const auto channel = [at](std::string_view colour) {
            return std::stoi(std::string(colour.substr(at, 2)), nullptr, 16);
        };
        // The 50 rounds to the nearest: a 20% shade of ff is (255 * 80 + 90 * 20 + 50) / 100 =
        // 222, or de.
        mixed += fmt::format("{:02x}", (channel(from) * (100 - percent) + channel(to) * percent + 50) / 100);
    }
    return mixed;
}

std::string_view TakeWhile(std::string_view& text, int (*belongs)(int)) {
    const auto end = std::ranges::find_if_not(text, [belongs](unsigned char letter) { return belongs(letter) != 0; });
    const std::string_view taken(text.begin(), end);
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

void Variables::Set(const std::string& name, std::string_view value) {
    // Expanded when set, so a later change to a variable named in `value` has no effect here.
    _values[name] = Expand(value);
}

std::string Variables::Expand(std::string_view text) const {
    std::string expanded;
    for (std::size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        expanded += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        // The value goes straight to the result and is not searched for further names.
        expanded += TakeValue(text);
    }
    return expanded.append(text);
}

std::string Variables::TakeValue(std::string_view& text) const {
    const std::string_view name = TakeWhile(text, std::isalnum);
    const auto found = _values.find(name);
    if (found == _values.end()) {
        throw std::runtime_error(fmt::format("${} is not in the palette and has no value here", name));
    }

    const bool isShaded = text.starts_with('-');
    // The sign is left in the text where the value is no colour: with `$size` at 4, `$size-20`
    // gives "4-20".
    if (!IsColour(found->second) || !(isShaded || text.starts_with('+'))) {
        return found->second;
    }
    text.remove_prefix(1);
    const std::string percent(TakeWhile(text, std::isdigit));
    if (percent.empty() || percent.size() > 2) {
        throw std::runtime_error(fmt::format("a shade or tint of ${} needs a percentage below 100", name));
    }
    return Mixed(found->second, isShaded ? ShadeColour : TintColour, std::stoi(percent));
}

} // namespace bake
