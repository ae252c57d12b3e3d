#include "engine/data/json_value.h"

#include <algorithm>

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

/// With `repeatedNames`, the first of two members of the outermost object with one name counts; without, the later.
Json ParseText(std::string_view text, std::vector<std::string>* repeatedNames) {
    constexpr int Outermost = 1;
    std::vector<std::string> seen;
    // A member whose name is turned down here is skipped, value and all, and the one already read stays.
    const auto onEvent = [&](int depth, Parsed::parse_event_t event, Parsed& parsed) {
        if (depth > DeepestNesting)
            throw JsonError("nested too deeply");
        if (!repeatedNames || event != Parsed::parse_event_t::key || depth != Outermost)
            return true;
        const std::string& name = parsed.get_ref<const std::string&>();
        if (std::ranges::find(seen, name) == seen.end()) {
            seen.push_back(name);
            return true;
        }
        repeatedNames->push_back(name);
        return false;
    };
    try {
        return FromParsed(Parsed::parse(text, onEvent));
    } catch (const Parsed::exception& error) {
        throw JsonError(error.what());
    }
}

} // namespace

Json Json::Parse(std::string_view text) {
    return ParseText(text, nullptr);
}

Json Json::ParseKeepingFirst(std::string_view text, std::vector<std::string>& repeatedNames) {
    return ParseText(text, &repeatedNames);
}

std::string Json::ToText() const {
    return ToParsed(*this).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

} // namespace lanternook
