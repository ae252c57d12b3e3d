#pragma once

#include "engine/core/color.h"

#include <string>
#include <vector>

namespace lanternook {

/// One character of a text, with what the tags around it ask for.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    /// The width of its cell in a fixed-width stretch, or 0.
    float cellWidth = 0;
    bool isUnderlined = false;
};

/// Reads UTF-8 with `<color=#RRGGBB>`, `<mspace=24>` and `<u>` tags, which may nest and need not be closed. Anything
/// else in angle brackets is text, and bytes that are not UTF-8 become the replacement character.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);
/// The text as it reads, without its tags.
std::string StripMarkup(std::string_view text);

} // namespace lanternook
