#pragma once

#include <string>
#include <typeinfo>

namespace lanternook {

/// A class's name as the source spells it, without the namespace.
std::string TypeName(const std::type_info& type);

} // namespace lanternook
