/*
 * Stores, for each ad format, a ladder index, the last price seen and a short price history in the
 * device's preferences. The key of each entry ends in the format's name, so formats don't share
 * values. Prices are kept as text and parsed again on reading. Nothing is cached here: each call
 * goes to the preferences.
 */
#include "game/monetization/ads_sdk/units/halvo_ads_prefs.h"

#include "engine/storage/preferences.h"
#include "game/foundation/prefs/pref.h"
#include "game/foundation/util/to_text.h"

namespace lanternook {
namespace {

constexpr std::string_view IndexKey = "halvo_ads_incremental_index_";
constexpr std::string_view LastCpmKey = "halvo_ads_last_seen_incremental_cpm_";
constexpr std::string_view HistoryKey = "halvo_ads_last_five_cpm_values_";
constexpr std::size_t HistoryLength = 5;
/// Of a price as text, which no stored one of the game's exceeds.
constexpr std::size_t LongestCpm = 32;

std::string For(AdType type, std::string_view key) {
    return Format("{}{}", key, EnumName(type));
}

/// The newest of the prices stored. Of a list longer than the game writes only its start is read.
std::vector<std::string> History(AdType type) {
    // Room for five prices of 32 characters, each with a comma: 5 * 33 = 165.
    const std::string stored = StoredText(For(type, HistoryKey), HistoryLength * (LongestCpm + 1));
    std::vector<std::string> history = stored.empty() ? std::vector<std::string>() : Split(stored, ',');
    // With seven entries stored, the first two go and the newest five stay.
    if (history.size() > HistoryLength)
        history.erase(history.begin(), history.end() - HistoryLength);
    return history;
}

} // namespace

int HalvoAdsPrefs::GetIncrementalAdUnitIndex(AdType type) {
    return Preferences::GetInt(For(type, IndexKey), NoIndex);
}

void HalvoAdsPrefs::SetIncrementalAdUnitIndex(AdType type, int index) {
    Preferences::SetInt(For(type, IndexKey), index);
}

double HalvoAdsPrefs::GetLastSeenIncrementalCpm(AdType type) {
    // Text that doesn't parse as a number gives -1 too, the same as no price.
    return ParseDouble(Preferences::GetString(For(type, LastCpmKey))).value_or(-1);
}

void HalvoAdsPrefs::SetLastSeenIncrementalCpm(AdType type, double cpm) {
    Preferences::SetString(For(type, LastCpmKey), ToText(cpm));
}

std::vector<double> HalvoAdsPrefs::GetLastFiveCpmValues(AdType type) {
    std::vector<double> values;
    // Entries that don't parse are skipped, so the result can hold fewer than five prices, or
    // none.
    for (const std::string& entry : History(type))
        if (const std::optional<double> cpm = ParseDouble(entry))
            values.push_back(*cpm);
    return values;
}

void HalvoAdsPrefs::SetLastCpmValue(AdType type, double cpm) {
    std::vector<std::string> history = History(type);
    history.push_back(ToText(cpm));
    // With five stored, the new price makes six and the oldest is dropped.
    if (history.size() > HistoryLength)
        history.erase(history.begin());
    Preferences::SetString(For(type, HistoryKey), Join(history, ","));
}

} // namespace lanternook
