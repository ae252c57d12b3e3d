/*
 * Holds a JSON value as a kind beside separate fields, of which the kind tells the one in use. The
 * typed readers check the kind through Expect, which throws with a quote of the value. Set and Add
 * run the same check first and then turn null into a map or a list.
 */
#include "engine/data/json_value.h"

#include "engine/core/strings.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace lanternook {

Json::Json() = default;
// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
Json::Json(float value) : Json(ParseDouble(Format("{}", value)).value_or(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(List items) : _kind(Kind::List), _items(std::move(items)) {}
Json::Json(Map members) : _kind(Kind::Map), _members(std::move(members)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json& other) {
    // The other may be one of this value's own members.
    return *this = Json(other);
}
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

void Json::Expect(bool isRight, std::string_view form) const {
    constexpr std::size_t LongestQuote = 40;
    if (!isRight)
        throw JsonError(Format("expected {}, found {}", form, FirstCharacters(ToText(), LongestQuote)));
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false");
    // A bool lies in the integer field as 0 or 1.
    return _integer != 0;
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    // 3000000000 passes AsInt64 and is refused here.
    Expect(std::in_range<int>(value), "a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (_kind == Kind::Integer)
        return _integer;
    // The comparison with trunc refuses 3.5 and NaN; the bound refuses infinity and whatever the
    // cast could not hold. A real of exactly -2^63 is refused as well.
    Expect(_kind == Kind::Real && std::trunc(_real) == _real && std::abs(_real) < 0x1p63, "an integer");
    return static_cast<std::int64_t>(_real);
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // 1e39 becomes infinite as a float and so throws.
    Expect(std::isfinite(value), "a smaller number");
    return value;
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& Json::AsString() const {
    Expect(IsString(), "a string");
    return _string;
}

const Json::List& Json::Items() const {
    Expect(IsList() || IsNull(), "an array");
    return _items;
}

const Json::Map& Json::Members() const {
    Expect(IsMap() || IsNull(), "an object");
    return _members;
}

bool Json::Has(std::string_view name) const {
    return Members().Contains(name);
}

const Json& Json::operator[](std::string_view name) const {
    // One lasting null serves every miss, so the reference stays valid, and json["a"]["b"] gives
    // null when "a" is missing.
    static const Json nothing;
    const Json* const member = Members().Find(name);
    return member ? *member : nothing;
}

void Json::Set(std::string_view name, Json value) {
    // Called for its check alone: anything but a map or null throws before this value is changed.
    Members();
    _kind = Kind::Map;
    _members[name] = std::move(value);
}

void Json::Add(Json item) {
    Items();
    _kind = Kind::List;
    _items.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // An integer and a real compare as doubles, so 3 equals 3.0.
    if (_kind != other._kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // Maps compare entry by entry, so the same members in another order are not equal.
    return _integer == other._integer && _real == other._real && _string == other._string && _items == other._items &&
           _members == other._members;
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.ToText();
}

} // namespace lanternook
