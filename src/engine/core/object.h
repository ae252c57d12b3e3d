#pragma once

#include "engine/core/delegate.h"

#include <typeinfo>

namespace lanternook {

/// The base of everything that callbacks and handles can refer to: scene objects, components, and the game's modules,
/// controllers and animations. An object is made with `New` (or by the scene) and may bind itself from its constructor.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Makes a delegate of one of this object's members. `leading` are stored and passed first.
    template <class Member, class Class, class... Leading>
    auto Bind(Member Class::*member, Leading... leading) {
        auto call = [self = &dynamic_cast<Class&>(*this), member, leading...]<class... Rest>(
                        Rest&&... rest) -> std::invoke_result_t<Member Class::*, Class*, const Leading&..., Rest...> {
            return (self->*member)(leading..., std::forward<Rest>(rest)...);
        };
        const detail::FunctionId id = sizeof...(Leading) == 0 ? detail::IdOf(member) : detail::FunctionId{};
        return detail::Binding<decltype(call)>{std::move(call), true, _life, id};
    }

    /// Makes a delegate of a lambda that uses this object: it runs only while the object lives, as a member would.
    template <class Function>
    requires std::is_class_v<Function> detail::Binding<Function> Bind(Function function) {
        return {std::move(function), true, _life};
    }

protected:
    Object();

    /// From now on handles read as empty and delegates do nothing, although a call in progress may still finish.
    void Expire();

private:
    template <class>
    friend class Ref;
    template <class T, class... Args>
    friend std::shared_ptr<T> New(Args&&...);

    static std::shared_ptr<detail::Life> BeginLife();

    std::weak_ptr<detail::Life> _life;
};

template <class T, class... Args>
std::shared_ptr<T> New(Args&&... args) {
    const std::shared_ptr<detail::Life> life = Object::BeginLife();
    return {life, new T(std::forward<Args>(args)...)};
}

namespace detail {
[[noreturn]] void ThrowEmptyRef();
}

/// A checked handle that owns nothing. It reads as empty once its object is gone, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _life(static_cast<const Object&>(object)._life) {}
    Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : _life(other._life) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const std::shared_ptr<Derived>& owned) : Ref(owned.get()) {}

    /// Null when empty.
    T* Get() const { return static_cast<T*>(Find()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* const object = Get();
        if (!object)
            detail::ThrowEmptyRef();
        return object;
    }

    /// Shares ownership of a plain object; null when empty.
    std::shared_ptr<T> Lock() const { return Find() ? std::shared_ptr<T>(_life.lock(), Get()) : nullptr; }

    explicit operator bool() const { return Find() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Find() == b.Find(); }

private:
    template <class>
    friend class Ref;

    Object* Find() const {
        const std::shared_ptr<detail::Life> life = _life.lock();
        return life && life->alive ? life->object : nullptr;
    }

    std::weak_ptr<detail::Life> _life;
};

} // namespace lanternook
