#include "game/foundation/service_locator.h"

#include "engine/core/global.h"
#include "engine/core/type_name.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace lanternook {
namespace {

struct Registry {
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
};

} // namespace

void ServiceLocator::Initialize() {
    // The old services go only once the registry is empty, in case one of them looks into it on its way out.
    const Registry old = std::exchange(Global<Registry>(), {});
}

void ServiceLocator::Add(const std::type_info& type, std::shared_ptr<void> service) {
    if (!service)
        throw std::logic_error("Nothing was given to register as " + TypeName(type));
    if (!Global<Registry>().services.try_emplace(type, std::move(service)).second)
        throw std::logic_error("A service is already registered as " + TypeName(type));
}

void* ServiceLocator::Get(const std::type_info& type) {
    void* const service = Find(type);
    if (!service)
        throw std::logic_error("No service is registered as " + TypeName(type));
    return service;
}

void* ServiceLocator::Find(const std::type_info& type) {
    const auto& services = Global<Registry>().services;
    const auto found = services.find(type);
    return found == services.end() ? nullptr : found->second.get();
}

} // namespace lanternook
