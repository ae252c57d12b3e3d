#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace lanternook {

// A preference is declared once, as a constant with its key and its default, and then read and written through that:
//
//     constexpr IntPref HintCount{"zorla_hint", 4};
//
// Nothing is cached. A key that ends in an underscore is a family, one for each item: pass the item's number to `For`.

/// A number or a flag. A flag is on only when it is exactly 1.
template <class Key>
struct BasicIntPref {
    int Get() const { return GetOr(defaultValue); }
    /// For a default that is known only at the time of reading.
    int GetOr(int fallback) const;
    bool IsOn() const { return Get() == 1; }

    void Set(int value) const;
    /// Has no bounds of its own: a count can go below 0.
    void Add(int amount) const;
    /// Stores only while the stored value is 0.
    void SetOnce(int value) const;

    BasicIntPref<std::string> For(int item) const;
    /// The key followed by the local date, so that the value starts afresh every day.
    BasicIntPref<std::string> ForToday() const;

    Key key;
    int defaultValue = 0;
    /// Below this no value was ever stored by the game: such a value is damage, and reads as the default.
    int least = std::numeric_limits<int>::min();
};
using IntPref = BasicIntPref<std::string_view>;

struct FloatPref {
    float Get() const;
    void Set(float value) const;

    std::string_view key;
    float defaultValue = 0;
};

/// A stored text, of which no more than `longest` characters are read: one longer than the game writes under its key
/// is damage, and all of it could cost any amount to read.
std::string StoredText(std::string_view key, std::size_t longest, std::string_view defaultValue = "");

struct TextPref {
    /// No more than `longest` characters of it.
    std::string Get() const;
    void Set(std::string_view value) const;
    /// Whether the text is the local date as "yy-MM-dd".
    bool IsToday() const;

    std::string_view key;
    std::string_view defaultValue = "";
    /// The longest text that the game writes under the key; none for one that has no bound, such as an account's id.
    std::size_t longest = std::string_view::npos;
};

} // namespace lanternook
