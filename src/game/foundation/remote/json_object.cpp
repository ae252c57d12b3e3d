#include "game/foundation/remote/json_object.h"

#include "engine/core/strings.h"
#include "engine/data/json_value.h"
#include "game/services/analytics/log_manager.h"

#include <stdexcept>

namespace lanternook {

struct JsonObject::Readings {
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<double> doubleValue;
    std::optional<std::vector<JsonObject>> arrayValue;
    std::optional<OrderedMap<JsonObject>> dictValue;
};

JsonObject::JsonObject() : JsonObject("", "") {}

JsonObject::JsonObject(std::string key, std::string value)
    : _key(std::move(key)), _value(std::move(value)), _readings(std::make_shared<Readings>()) {}

template <class T>
const T& JsonObject::Cached(std::optional<T>& cache, std::string_view form, const auto& parse) const {
    try {
        if (!cache)
            cache = parse();
    } catch (const JsonError&) {
        // Reported below, like a number that does not parse.
    }
    if (cache)
        return *cache;
    const std::string message = Format("[JsonObject] Failed to parse {}. Key='{}', Value='{}'", form, _key, _value);
    LogManager::LogException(JsonError(message));
    throw JsonError(message);
}

int JsonObject::IntValue() const {
    return Cached(_readings->intValue, "int", [this] { return ParseInt(_value); });
}

float JsonObject::FloatValue() const {
    return Cached(_readings->floatValue, "float", [this] { return ParseFloat(ReplaceAll(_value, ",", ".")); });
}

double JsonObject::DoubleValue() const {
    return Cached(_readings->doubleValue, "double", [this] { return ParseDouble(_value); });
}

const std::vector<JsonObject>& JsonObject::ArrayValue() const {
    return Cached(_readings->arrayValue, "array", [this] {
        const Json json = Json::Parse(_value);
        std::vector<JsonObject> items;
        for (const Json& item : json.Items())
            items.emplace_back(std::to_string(items.size()), item.AsPlainText());
        return items;
    });
}

const OrderedMap<JsonObject>& JsonObject::DictValue() const {
    return Cached(_readings->dictValue, "dictionary", [this] {
        std::vector<std::string> repeatedNames;
        const Json json = Json::ParseKeepingFirst(_value, repeatedNames);
        OrderedMap<JsonObject> members;
        for (const auto& [name, member] : json.Members())
            members[name] = JsonObject(name, member.AsPlainText());
        // The first of a repeated name counts, and the rest of the dictionary is still good.
        for (const std::string& name : repeatedNames)
            LogManager::LogException(std::logic_error(
                Format("[JsonObject] Duplicate key in dictionary. RC Key='{}', DictKey='{}'", _key, name)));
        return members;
    });
}

} // namespace lanternook
