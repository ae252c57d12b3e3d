#pragma once

#include "engine/data/ordered_map.h"

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>

namespace lanternook {

/// Text that is not JSON, or a value of the wrong form.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Any JSON value, for data whose shape is not known ahead. Objects keep their order. Asking for a form that the value
/// does not have throws `JsonError`.
///
///     Json reply = Json::Map{{"ok", true}, {"at", Json::List{10, 20}}};
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, List, Map };
    using List = std::vector<Json>;
    using Map = OrderedMap<Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::integral Integer>
    Json(Integer value) : Json() {
        _kind = std::same_as<Integer, bool> ? Kind::Bool : Kind::Integer;
        _integer = static_cast<std::int64_t>(value);
    }
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(List items);
    Json(Map members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Refuses nesting beyond 64 levels. Of two members with one name, the later value counts.
    static Json Parse(std::string_view text);
    /// The same, except that of two members of the outermost object with one name the first counts, and the later
    /// name is added to `repeatedNames` once for each repetition.
    static Json ParseKeepingFirst(std::string_view text, std::vector<std::string>& repeatedNames);
    /// On one line, without spaces. Bytes that are not UTF-8 are replaced, and a number that is not finite is null.
    std::string ToText() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    /// 3.0 is an integer; 3.5, "3" and a number too large are not.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// A string's own text, and any other value's JSON text.
    std::string AsPlainText() const { return IsString() ? _string : ToText(); }
    /// Null counts as an empty list, and as an empty map.
    const List& Items() const;
    const Map& Members() const;

    bool Has(std::string_view name) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view name) const;
    /// These two make a map or a list of null.
    void Set(std::string_view name, Json value);
    void Add(Json item);

    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& json);

private:
    void Expect(bool isRight, std::string_view form) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    List _items;
    Map _members;
};

} // namespace lanternook
