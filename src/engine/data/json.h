#pragma once

#include "engine/core/math.h"
#include "engine/data/json_value.h"

#include <optional>

namespace lanternook {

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
class JsonFields {
public:
    static JsonFields Reading(const Json& source) { return {&source.Members(), nullptr}; }
    static JsonFields Writing(Json::Map& target) { return {nullptr, &target}; }

    template <class T>
    void operator()(std::string_view name, T& field);

private:
    JsonFields(const Json::Map* source, Json::Map* target) : _source(source), _target(target) {}

    const Json::Map* _source;
    Json::Map* _target;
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
void JsonFields::operator()(std::string_view name, T& field) {
    if (_target) {
        (*_target)[name] = ToJsonValue(field);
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
