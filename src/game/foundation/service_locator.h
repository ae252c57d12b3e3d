#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace lanternook {

/// Where everyone finds the services that are built once at start. A service is found only under the type it was
/// registered as (`IPopupManager`, never `PopupManager`), and lives as long as the registry.
class ServiceLocator {
public:
    /// Drops every registration.
    static void Initialize();

    /// Throws `std::logic_error` when `T` is taken. A scene component is registered by its handle's `Lock()`.
    template <class T>
    static T& Register(std::type_identity_t<std::shared_ptr<T>> service) {
        Add(typeid(T), service);
        return *service;
    }

    /// Throws `std::logic_error` when nothing is registered as `T`.
    template <class T>
    static T& GetService() {
        return *static_cast<T*>(Get(typeid(T)));
    }

    /// Null when nothing is registered as `T`: for the few who may ask before start-up has finished.
    template <class T>
    static T* FindService() {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    static void Add(const std::type_info& type, std::shared_ptr<void> service);
    static void* Get(const std::type_info& type);
    static void* Find(const std::type_info& type);
};

/// Short for `ServiceLocator::GetService`.
template <class T>
T& Service() {
    return ServiceLocator::GetService<T>();
}

} // namespace lanternook
