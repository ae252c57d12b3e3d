#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace lanternook {

/// Fills "{}" or "{0}" placeholders. Numbers are written with a point in every locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of text between white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view what);

// These take a sign and white space around the number, and refuse anything else ("3x", "", overflow, "nan").
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The number of characters, not bytes, in UTF-8 text.
std::size_t CountCharacters(std::string_view text);
/// At most `count` characters from the start; never half of one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

} // namespace lanternook
