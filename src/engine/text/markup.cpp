/*
 * Walks UTF-8 text from the front. At each step the open tags may take a tag; otherwise one
 * character is taken, or one byte when only stripping. A character carries the colour, cell width
 * and underline in force where it stands. Whatever is refused as a tag stays as text, and the open
 * tags last for one call.
 */
#include "engine/text/markup.h"

#include "engine/core/strings.h"

#include <bit>

namespace lanternook {
namespace {

constexpr char32_t Replacement = 0xfffd;

// The lead byte's leading ones give the length of the sequence, and the text must not be empty.
// 0xD0 0x96 has two, so the first byte leaves 0x10 and the second adds 0x16, which makes 0x416.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;
    char32_t code = lead & (0x7f >> length);
    // A byte that does not continue the sequence is left in the text, to be read as the start of
    // the next character.
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3f);
    }
    return code <= 0x10ffff ? code : Replacement;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if one is there.
    bool Take(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    MarkedCharacter Mark(char32_t code) const {
        return {code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _cellWidth, _isUnderlined};
    }

private:
    bool Apply(std::string_view tag) {
        // Without a '=', `npos + 1` wraps to 0 and the value is the whole tag, so the branches
        // that parse it also check the name.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "u" || tag == "/u")
            _isUnderlined = tag == "u";
        else if (const auto color = Color::Parse(value); color && tag.starts_with("color="))
            _colors.push_back(*color);
        else if (tag == "/color")
            _colors.resize(_colors.empty() ? 0 : _colors.size() - 1);
        else if (const auto width = ParseFloat(value); width && tag.starts_with("mspace="))
            _cellWidth = *width;
        else if (tag == "/mspace")
            _cellWidth = 0;
        else
            return false;
        return true;
    }

    // Colours stack, so closing one brings back the one around it.
    std::vector<Color> _colors;
    float _cellWidth = 0;
    bool _isUnderlined = false;
};

} // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    OpenTags tags;
    while (!text.empty())
        if (!tags.Take(text))
            characters.push_back(tags.Mark(TakeCharacter(text)));
    return characters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    OpenTags tags;
    while (!text.empty()) {
        if (!tags.Take(text)) {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace lanternook
