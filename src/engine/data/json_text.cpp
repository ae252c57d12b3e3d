#include "engine/data/json_value.h"

#include <nlohmann/json.hpp>

namespace lanternook {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int DeepestNesting = 64;

Json FromParsed(const Parsed& parsed) {
    switch (parsed.type()) {
    case Parsed::value_t::boolean: return parsed.get<bool>();
    case Parsed::value_t::number_integer: return parsed.get<std::int64_t>();
    case Parsed::value_t::number_unsigned: {
        const auto number = parsed.get<std::uint64_t>();
        return std::in_range<std::int64_t>(number) ? Json(number) : Json(static_cast<double>(number));
    }
    case Parsed::value_t::number_float: return parsed.get<double>();
    case Parsed::value_t::string: return parsed.get<std::string>();
    case Parsed::value_t::array: {
        Json::List items;
        for (const Parsed& item : parsed)
            items.push_back(FromParsed(item));
        return items;
    }
    case Parsed::value_t::object: {
        Json::Map members;
        for (const auto& member : parsed.items())
            members[member.key()] = FromParsed(member.value());
        return members;
    }
    default: return {};
    }
}

Parsed ToParsed(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInt64();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::List: {
        Parsed items = Parsed::array();
        for (const Json& item : json.Items())
            items.push_back(ToParsed(item));
        return items;
    }
    case Json::Kind::Map: {
        Parsed members = Parsed::object();
        for (const auto& [name, value] : json.Members())
            members[name] = ToParsed(value);
        return members;
    }
    default: return nullptr;
    }
}

} // namespace

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        if (depth > DeepestNesting)
            throw JsonError("nested too deeply");
        return true;
    };
    try {
        return FromParsed(Parsed::parse(text, limitDepth));
    } catch (const Parsed::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::ToText() const {
    return ToParsed(*this).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

} // namespace lanternook
