#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace lanternook {

class Object;

namespace detail {

/// What owners, handles and delegates share of an object. It outlives the object's destruction by the scene.
struct Life {
    Object* object = nullptr;
    bool alive = true;
    ~Life();
};

/// Which function a delegate calls: the bytes of a function or member pointer, or all zero for a lambda.
using FunctionId = std::array<char, 2 * sizeof(void*)>;

template <class Pointer>
FunctionId IdOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(FunctionId));
    FunctionId id{};
    std::memcpy(id.data(), &pointer, sizeof pointer);
    return id;
}

template <class Function>
struct Binding {
    Function function;
    bool hasOwner = false;
    std::weak_ptr<Life> owner;
    FunctionId id{};
};

template <class Function, class... Args>
concept Accepts = std::invocable<Function&, Args...> || std::invocable<Function&>;

} // namespace detail

/// Lets a lambda that captures values, but no object's `this`, become a delegate. Anything that needs `this` goes
/// through `Object::Bind` instead.
template <class Function>
detail::Binding<Function> Unbound(Function function) {
    return {std::move(function)};
}

template <class Signature>
class Delegate;

/// The one callback type. It is made from `Bind(...)`, `Unbound(...)` or a plain function, so a raw `this` cannot slip
/// in; the function may leave out the arguments altogether.
///
/// Calling is always safe: an empty delegate, or one whose object has gone, does nothing, and both the callback and its
/// object last until the call returns, whatever it replaces or tears down. A delegate does not keep its object alive,
/// so storing one never makes a cycle; whoever promises a later call (a delay, a tween, a request) stores it `Pinned`.
/// Two delegates are equal when they name the same object and function, or when one is a copy of the other.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <detail::Accepts<Args...> Function>
    Delegate(detail::Binding<Function> binding) {
        // Owned as the base type, so that a thousand callbacks compile one kind of control block between them.
        Target* const target = new TargetOf<Function>(std::move(binding));
        _target.reset(target);
    }

    template <detail::Accepts<Args...> Function>
    Delegate(Function* function) : Delegate(detail::Binding<Function*>{function, false, {}, detail::IdOf(function)}) {}

    template <detail::Accepts<Args...> Function>
    requires std::is_empty_v<Function> Delegate(Function capturesNothing) : Delegate(Unbound(capturesNothing)) {}

    /// A delegate without arguments serves wherever the arguments are of no interest.
    template <std::same_as<Result()> Simpler>
    requires(sizeof...(Args) > 0) Delegate(const Delegate<Simpler>& simpler) : _pin(simpler._pin) {
        if (const auto& target = simpler._target)
            _target = Delegate(detail::Binding<Delegate<Simpler>>{simpler, target->hasOwner, target->owner, target->id})
                          ._target;
    }

    Result operator()(Args... args) const {
        const std::shared_ptr<Target> target = _target;
        if (!target)
            return Result();
        const std::shared_ptr<detail::Life> owner = target->owner.lock();
        if (target->hasOwner && !(owner && owner->alive))
            return Result();
        return target->Call(std::forward<Args>(args)...);
    }

    /// A copy that keeps a plain object alive. A scene object still goes when the scene destroys it.
    Delegate Pinned() const {
        Delegate pinned = *this;
        if (_target)
            pinned._pin = _target->owner.lock();
        return pinned;
    }

    explicit operator bool() const { return _target != nullptr; }

    friend bool operator==(const Delegate& left, const Delegate& right) {
        const Target* a = left._target.get();
        const Target* b = right._target.get();
        return a == b || (a && b && a->id != detail::FunctionId{} && a->id == b->id &&
                          !a->owner.owner_before(b->owner) && !b->owner.owner_before(a->owner));
    }

private:
    template <class>
    friend class Delegate;

    struct Target {
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;

        bool hasOwner = false;
        std::weak_ptr<detail::Life> owner;
        detail::FunctionId id{};
    };

    template <class Function>
    struct TargetOf final : Target {
        explicit TargetOf(detail::Binding<Function> binding) : function(std::move(binding.function)) {
            this->hasOwner = binding.hasOwner;
            this->owner = std::move(binding.owner);
            this->id = binding.id;
        }

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Function&, Args...>)
                return static_cast<Result>(function(std::forward<Args>(args)...));
            else
                return static_cast<Result>(function());
        }

        Function function;
    };

    std::shared_ptr<Target> _target;
    std::shared_ptr<detail::Life> _pin;
};

using Action = Delegate<void()>;

} // namespace lanternook
