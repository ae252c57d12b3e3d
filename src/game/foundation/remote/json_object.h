#pragma once

#include "engine/data/ordered_map.h"

#include <memory>
#include <optional>

namespace lanternook {

/// A named text that can be read as a number, a list or a dictionary. Each reading is parsed at its first use and kept.
/// One that fails is reported, under the name, and throws `JsonError`.
class JsonObject {
public:
    JsonObject();
    JsonObject(std::string key, std::string value);

    const std::string& Key() const { return _key; }
    const std::string& StringValue() const { return _value; }
    int IntValue() const;
    /// Takes a comma for the decimal point too.
    float FloatValue() const;
    double DoubleValue() const;
    /// The items are named by their position, from 0.
    const std::vector<JsonObject>& ArrayValue() const;
    /// Of a repeated member name the first counts; each repetition is reported.
    const OrderedMap<JsonObject>& DictValue() const;

private:
    struct Readings;

    template <class T>
    const T& Cached(std::optional<T>& cache, std::string_view form, const auto& parse) const;

    std::string _key;
    std::string _value;
    std::shared_ptr<Readings> _readings;
};

} // namespace lanternook
