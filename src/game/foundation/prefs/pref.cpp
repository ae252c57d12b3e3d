/*
 * Carries out the reads and writes of all preference types on top of `Preferences`. Integer reads
 * meet in `GetOr` and text reads in `StoredText`, so damaged values are dealt with in those two
 * places.
 */
#include "game/foundation/prefs/pref.h"

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"

namespace lanternook {

template <class Key>
int BasicIntPref<Key>::GetOr(int fallback) const {
    const int value = Preferences::GetInt(key, fallback);
    // With `least` 0 and a fallback of 4, a stored -5 reads as 4 while a stored 0 stays 0.
    return value < least ? fallback : value;
}

template <class Key>
void BasicIntPref<Key>::Set(int value) const {
    Preferences::SetInt(key, value);
}

template <class Key>
void BasicIntPref<Key>::Add(int amount) const {
    // Amounts come from the backend and the server too, and a huge gift must not wrap round into a debt.
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped: 2147483000 plus 1000 stores 2147483647.
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Get()} + amount, Limits::min(), Limits::max())));
}

template <class Key>
void BasicIntPref<Key>::SetOnce(int value) const {
    // `Get` applies the default, so a preference whose default is not 0 stores nothing here while
    // its key is missing.
    if (Get() == 0)
        Set(value);
}

template <class Key>
BasicIntPref<std::string> BasicIntPref<Key>::For(int item) const {
    // The new preference owns its key as a `std::string`, because a view of the formatted text
    // would dangle.
    return {Format("{}{}", key, item), defaultValue, least};
}

template <class Key>
BasicIntPref<std::string> BasicIntPref<Key>::ForToday() const {
    // The date is fixed when this is called. A result kept past midnight still names the old day's
    // key, so ask again for each use.
    return {Format("{}{}", key, WallClock::Now().ToString("yyyy.M.d")), defaultValue, least};
}

// The bodies above are visible only in this file, so other files can link only against the key
// types instantiated here.
template struct BasicIntPref<std::string_view>;
template struct BasicIntPref<std::string>;

float FloatPref::Get() const {
    return Preferences::GetFloat(key, defaultValue);
}

void FloatPref::Set(float value) const {
    Preferences::SetFloat(key, value);
}

std::string StoredText(std::string_view key, std::size_t longest, std::string_view defaultValue) {
    const auto found = Preferences::All().find(key);
    // An entry of another type counts as missing and gives the default. A stored empty text stays
    // empty.
    const auto* const text = found == Preferences::All().end() ? nullptr : std::get_if<std::string>(&found->second);
    return std::string(text ? std::string_view(*text).substr(0, longest) : defaultValue);
}

std::string TextPref::Get() const {
    return StoredText(key, longest, defaultValue);
}

void TextPref::Set(std::string_view value) const {
    Preferences::SetString(key, value);
}

bool TextPref::IsToday() const {
    return Get() == WallClock::Now().ToString("yy-MM-dd");
}

} // namespace lanternook
