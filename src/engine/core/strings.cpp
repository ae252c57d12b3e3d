/*
 * Text helpers that work on bytes and views. The number parsers share one template, which trims
 * first and then insists that the whole rest is a number. `Trim` and `FirstCharacters` return
 * views into the caller's text, which must outlive them.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lanternook {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The second test refuses "3x", the third "inf" and "nan", which `from_chars` reads as
    // floating-point values.
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so an empty text gives one empty string and "a,,b" gives three
    // pieces.
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return Format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 forever. The search goes on behind each match, so
    // replacing "a" with "aa" ends too.
    for (auto at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    // In blank text nothing is found: the minimum removes everything, and below `npos` + 1 wraps
    // to 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower)
        if (byte >= 'A' && byte <= 'Z')
            byte += 'a' - 'A';
    return lower;
}

bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != text.npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::size_t CountCharacters(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // With "aéb" and a count of 2, the count is 0 when "b" starts at byte 3, so the first three
    // bytes are returned.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && count-- == 0)
            return text.substr(0, i);
    return text;
}

} // namespace lanternook
