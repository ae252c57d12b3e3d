#pragma once

#include "engine/core/signal.h"

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace lanternook {

/// A locale's name is its `EnumName`, and its table is content/text/<that name in lower case>.json.
enum class Locale { English, French, German, Japanese, Chinese, Portuguese, Russian, Spanish };

/// The game's texts by key, in the selected locale. That is English until another is selected.
class Localization {
public:
    static constexpr std::array Locales{Locale::English, Locale::French,     Locale::German,  Locale::Japanese,
                                        Locale::Chinese, Locale::Portuguese, Locale::Russian, Locale::Spanish};

    static Locale Selected();
    static void Select(Locale locale);
    /// Called after another locale has been selected.
    static Signal<>& Changed();
    /// The first of the user's languages that the game speaks, or English.
    static Locale SystemLocale();

    /// A key without a text is logged as an error and stands for itself.
    static std::string Get(std::string_view key);
    /// Also fills the text's "{0}", "{1}" and so on.
    template <class... Values>
    static std::string Get(std::string_view key, const Values&... values) {
        return fmt::format(fmt::runtime(Get(key)), values...);
    }
    static bool Has(std::string_view key);
};

} // namespace lanternook
