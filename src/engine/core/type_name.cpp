/*
 * Makes a type's run-time name readable by demangling it and cutting out namespaces; if demangling
 * fails, the raw name is used.
 */
#include "engine/core/type_name.h"

#include "engine/core/strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace lanternook {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`.
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    return ReplaceAll(ReplaceAll(spelt ? spelt.get() : type.name(), "lanternook::", ""), "(anonymous namespace)::", "");
}

} // namespace lanternook
