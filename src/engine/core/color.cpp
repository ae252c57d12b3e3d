/*
 * Turns hexadecimal colour text into channels from 0 to 1.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace lanternook {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits are read singly, more in pairs: "#F80" gives 1, 8/15 and 0. The check
    // below turns away lengths such as 5 and 7.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return std::nullopt;

    // Alpha stays 1 when the text has none.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / width; ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Stopping short of `width` means a character that is no hexadecimal digit, as in "1G".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels[i] = float(value) / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace lanternook
