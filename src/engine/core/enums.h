#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace lanternook {
namespace detail {

constexpr int MostEnumerators = 48;

// The compiler spells its template argument in the function's own name: "... Value = Ease::OutBack]", or
// "... Value = (Ease)47]" for a number that has no name.
template <auto Value>
constexpr auto SpellEnumerator() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, MostEnumerators>{});

} // namespace detail

/// An enumerator's name as the source spells it. Serves any `enum class` whose values lie from 0 to 47.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < detail::MostEnumerators ? detail::EnumeratorNames<Enum>[index] : "";
}

/// The enumerator of that name, in upper or lower case.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    const auto sameLetter = [](char a, char b) { return (a | 0x20) == (b | 0x20); };
    for (int index = 0; !name.empty() && index < detail::MostEnumerators; ++index)
        if (std::ranges::equal(name, detail::EnumeratorNames<Enum>[index], sameLetter))
            return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace lanternook
