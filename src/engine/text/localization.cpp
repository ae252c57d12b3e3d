/*
 * Gives the texts of the selected language by key, and finds the language the user's environment
 * asks for. A table is loaded at the first lookup in its language and then kept in the shared
 * state. `Select` stores the new language before it fires `Changed`, so listeners that look up
 * texts already get the new ones.
 */
#include "engine/text/localization.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/enums.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/data/json_value.h"

#include <cstdlib>
#include <map>

namespace lanternook {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// In the order of `Locales`: `SystemLocale` turns a code's position into a locale.
constexpr std::array<std::string_view, Localization::Locales.size()> LanguageCodes{"en", "fr", "de", "ja",
                                                                                   "zh", "pt", "ru", "es"};

struct LocalizationState {
    Locale selected = Locale::English;
    std::map<Locale, Table> tables;
    Signal<> changed;
};

Table LoadTable(Locale locale) {
    const std::string file = Format("text/{}.json", ToLower(EnumName(locale)));
    try {
        const Json json = Json::Parse(Content::Read(file));
        Table table;
        for (const auto& [key, text] : json.Members())
            table[key] = text.AsString();
        return table;
    } catch (const JsonError& error) {
        throw ContentError(Format("{}: {}", file, error.what()));
    }
}

const Table& SelectedTable() {
    auto& state = Global<LocalizationState>();
    // If loading throws, nothing is stored, and the next lookup tries again.
    if (!state.tables.contains(state.selected))
        state.tables.emplace(state.selected, LoadTable(state.selected));
    return state.tables[state.selected];
}

/// Such as "pt_BR:en", most wanted first.
std::string UserLanguages() {
    // An empty variable counts as unset. The first one with a value decides alone.
    for (const char* const variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* const value = std::getenv(variable); value && *value)
            return value;
    return "";
}

} // namespace

Locale Localization::Selected() {
    return Global<LocalizationState>().selected;
}

void Localization::Select(Locale locale) {
    if (std::exchange(Global<LocalizationState>().selected, locale) != locale)
        Changed()();
}

Signal<>& Localization::Changed() {
    return Global<LocalizationState>().changed;
}

Locale Localization::SystemLocale() {
    for (const std::string& language : Split(UserLanguages(), ':')) {
        // Region, encoding and variant are cut off: "pt_BR.UTF-8" becomes "pt", at position 5. A
        // code that is not listed, such as "C", is passed over for the next.
        const auto code = std::ranges::find(LanguageCodes, language.substr(0, language.find_first_of("_.@")));
        if (code != LanguageCodes.end())
            return Locales[code - LanguageCodes.begin()];
    }
    return Locale::English;
}

std::string Localization::Get(std::string_view key) {
    const Table& table = SelectedTable();
    if (const auto found = table.find(key); found != table.end())
        return found->second;
    // A missing text is logged at each lookup, and the key stands in for it.
    Console::Error(Format("There is no text for the key \"{}\"", key));
    return std::string(key);
}

bool Localization::Has(std::string_view key) {
    return SelectedTable().contains(key);
}

} // namespace lanternook
