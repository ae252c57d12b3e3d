#pragma once

#include "engine/core/math.h"
#include "engine/data/json_value.h"

#include <limits>
#include <optional>

namespace lanternook {

/// The values of a field that can be meant. It guards only what comes from outside: remote values that fall outside it
/// are taken for slips and replaced by the built-in ones (see `JsonFields::Mending`). For a number it is a closed
/// range; for a text, a list or a map it says whether an empty one can be meant, and for a list or map of numbers the
/// range holds for each item.
struct Meant {
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
    bool mayBeEmpty = true;

    static constexpr Meant Any() { return {}; }
    static constexpr Meant Between(std::int64_t least, std::int64_t most) { return {.least = least, .most = most}; }
    /// From 0, where 0 switches the thing off or means none.
    static constexpr Meant Count(std::int64_t most) { return Between(0, most); }
    static constexpr Meant Positive(std::int64_t most) { return Between(1, most); }
    static constexpr Meant Percent() { return Between(0, 100); }
    static constexpr Meant NotEmpty() { return {.mayBeEmpty = false}; }

    constexpr bool Admits(double value) const {
        return value >= static_cast<double>(least) && value <= static_cast<double>(most);
    }
};

/// Binds a record's fields to the members of a JSON object. One description serves for reading and for writing:
///
///     struct LifeConfig {
///         bool isActive = false;
///         int lifeCount = 0;
///
///         void Describe(JsonFields& fields) {
///             fields("is_active", isActive);
///             fields("life_count", lifeCount);
///         }
///     };
///
/// A field is a bool, a number, an enum (as its number), a string, a `Vec2` (as x and y), a `Json`, another record, or
/// an optional, a vector or an `OrderedMap` of these. In reading, a missing member makes its field zero, whatever the
/// record began with; an unknown member is ignored; a wrong form throws `JsonError`. Null stands for an empty string,
/// list, map, record or optional, but not for a bool or a number.
///
/// A field may say what values of it can be meant, `fields("spin_count", SpinCount, Meant::Count(100))`; only
/// `Mending` looks at that.
class JsonFields {
public:
    static JsonFields Reading(const Json& source) { return {&source.Members(), nullptr}; }
    static JsonFields Writing(Json::Map& target) { return {nullptr, &target}; }
    /// Reads values from outside onto a record that holds the built-in ones. A missing member is zero, as in `Reading`;
    /// but a member of the wrong form, or outside what can be meant, keeps its built-in value, and `junk` gets a line
    /// that names it (after `path`). An entry of a list or map that has no built-in counterpart is left out instead.
    static JsonFields Mending(const Json& source, std::vector<std::string>& junk, std::string path) {
        JsonFields fields(&source.Members(), nullptr);
        fields._junk = &junk;
        fields._path = std::move(path);
        return fields;
    }

    template <class T>
    void operator()(std::string_view name, T& field, const Meant& meant = {});

private:
    JsonFields(const Json::Map* source, Json::Map* target) : _source(source), _target(target) {}

    const Json::Map* _source;
    Json::Map* _target;
    std::vector<std::string>* _junk = nullptr;
    std::string _path;
};

namespace detail {

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Throws the error again, saying which member it arose in.
[[noreturn]] void ThrowInMember(std::string_view name, const JsonError& error);

inline void DescribeRecord(Vec2& point, JsonFields fields) {
    fields("x", point.x);
    fields("y", point.y);
}

void DescribeRecord(auto& record, JsonFields fields) {
    record.Describe(fields);
}

template <JsonScalar T>
T ReadScalar(const Json& json) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::same_as<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        return json.AsDouble();
    } else {
        if (!std::in_range<T>(json.AsInt64()))
            throw JsonError("the integer is out of range");
        return static_cast<T>(json.AsInt64());
    }
}

} // namespace detail

template <class T>
T FromJsonValue(const Json& json) {
    T value{};
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (detail::JsonScalar<T>) {
        value = detail::ReadScalar<T>(json);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.IsNull())
            value = json.AsString();
    } else if constexpr (detail::IsA<T, std::optional>) {
        if (!json.IsNull())
            value = FromJsonValue<typename T::value_type>(json);
    } else if constexpr (detail::IsA<T, std::vector>) {
        for (const Json& item : json.Items())
            value.push_back(FromJsonValue<typename T::value_type>(item));
    } else if constexpr (detail::IsA<T, OrderedMap>) {
        JsonFields fields = JsonFields::Reading(json);
        for (const auto& member : json.Members())
            fields(member.first, value[member.first]);
    } else {
        detail::DescribeRecord(value, JsonFields::Reading(json));
    }
    return value;
}

namespace detail {

[[nodiscard]] bool IsMeant(const auto& value, const Meant& meant) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::same_as<T, bool>)
        return true;
    else if constexpr (std::is_enum_v<T>)
        return meant.Admits(static_cast<double>(static_cast<std::underlying_type_t<T>>(value)));
    else if constexpr (std::is_arithmetic_v<T>)
        return meant.Admits(static_cast<double>(value));
    else if constexpr (std::same_as<T, std::string>)
        return meant.mayBeEmpty || !value.empty();
    else
        return true;
}

std::string JunkLine(std::string_view path, std::string_view why);

/// What a list or map holds.
template <class T>
struct ItemOf;
template <class Item>
struct ItemOf<std::vector<Item>> {
    using Type = Item;
};
template <class Item>
struct ItemOf<OrderedMap<Item>> {
    using Type = Item;
};

} // namespace detail

/// Reads `json` onto `value`, which holds the built-in value, as `JsonFields::Mending` says. Whatever the junk, `value`
/// is left whole.
template <class T>
void MendFromJson(const Json& json, T& value, const Meant& meant, const std::string& path,
                  std::vector<std::string>& junk) {
    try {
        if constexpr (detail::IsA<T, std::vector> || detail::IsA<T, OrderedMap>) {
            constexpr bool isList = detail::IsA<T, std::vector>;
            Meant itemMeant = meant;
            itemMeant.mayBeEmpty = true;
            T read{};
            const auto mendItem = [&](const Json& item, const std::string& name, const auto* builtIn) {
                using Item = typename detail::ItemOf<T>::Type;
                Item base = builtIn ? *builtIn : Item{};
                std::vector<std::string> itemJunk;
                MendFromJson(item, base, itemMeant, path + (isList ? "[" + name + "]" : "." + name), itemJunk);
                if (!builtIn)
                    for (std::string& line : itemJunk)
                        line += "; it is left out";
                junk.insert(junk.end(), itemJunk.begin(), itemJunk.end());
                return builtIn || itemJunk.empty() ? std::optional(std::move(base)) : std::nullopt;
            };
            if constexpr (isList) {
                for (std::size_t index = 0; index < json.Items().size(); ++index) {
                    const Json& item = json.Items()[index];
                    // A copy, for a list of bools has no items to point at.
                    using Item = typename detail::ItemOf<T>::Type;
                    const std::optional<Item> builtIn =
                        index < value.size() ? std::optional<Item>(value[index]) : std::nullopt;
                    if (auto mended = mendItem(item, std::to_string(index), builtIn ? &*builtIn : nullptr))
                        read.push_back(*std::move(mended));
                }
            } else {
                for (const auto& [name, member] : json.Members())
                    if (auto mended = mendItem(member, name, value.Find(name)))
                        read[name] = *std::move(mended);
            }
            if (read.empty() && !meant.mayBeEmpty) {
                junk.push_back(detail::JunkLine(path, "it is empty"));
                return;
            }
            value = std::move(read);
        } else if constexpr (detail::JsonScalar<T> || std::same_as<T, std::string> || std::same_as<T, Json> ||
                             detail::IsA<T, std::optional>) {
            T read = FromJsonValue<T>(json);
            if (!detail::IsMeant(read, meant)) {
                junk.push_back(detail::JunkLine(path, json.ToText() + " cannot be meant"));
                return;
            }
            value = std::move(read);
        } else {
            // A record of the wrong form throws here, before any of its fields has changed.
            detail::DescribeRecord(value, JsonFields::Mending(json, junk, path));
        }
    } catch (const JsonError& error) {
        junk.push_back(detail::JunkLine(path, error.what()));
    }
}

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (detail::IsA<T, std::optional>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (detail::IsA<T, std::vector>) {
        Json::List items;
        for (const auto& item : value)
            items.push_back(ToJsonValue<typename T::value_type>(item));
        return items;
    } else {
        Json::Map members;
        if constexpr (detail::IsA<T, OrderedMap>) {
            for (const auto& [name, member] : value)
                members[name] = ToJsonValue(member);
        } else {
            // Writing only looks at the fields, and this way a record needs no second, const description.
            detail::DescribeRecord(const_cast<T&>(value), JsonFields::Writing(members));
        }
        return members;
    }
}

/// Throws `JsonError`. To tell the text "null" from an empty record, read a `std::optional` of it.
template <class T>
T FromJson(std::string_view text) {
    return FromJsonValue<T>(Json::Parse(text));
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).ToText();
}

template <class T>
void JsonFields::operator()(std::string_view name, T& field, const Meant& meant) {
    if (_target) {
        (*_target)[name] = ToJsonValue(field);
        return;
    }
    if (_junk) {
        if (const Json* const member = _source->Find(name))
            MendFromJson(*member, field, meant, _path + "." + std::string(name), *_junk);
        else if constexpr (detail::JsonScalar<T>)
            field = T{};
        else
            field = FromJsonValue<T>(Json());
        return;
    }
    try {
        if (const Json* const member = _source->Find(name))
            field = FromJsonValue<T>(*member);
        else if constexpr (detail::JsonScalar<T>)
            field = T{};
        else
            field = FromJsonValue<T>(Json());
    } catch (const JsonError& error) {
        detail::ThrowInMember(name, error);
    }
}

} // namespace lanternook
