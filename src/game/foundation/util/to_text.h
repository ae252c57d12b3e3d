#pragma once

#include "engine/core/enums.h"
#include "engine/core/strings.h"

namespace lanternook {

/// A value as analytics and the log spell it: "True" or "False", an enumerator's name, a record's `ToString`, a number
/// in decimal.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<T>)
        return std::string(EnumName(value));
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return Format("{}", value);
}

} // namespace lanternook
