#include "engine/core/object.h"

#include <stdexcept>

namespace lanternook {
namespace {

// Passes from `New` to the constructor of `Object`, so that derived constructors can already bind themselves.
thread_local std::weak_ptr<detail::Life> newLife;

} // namespace

detail::Life::~Life() {
    delete object;
}

void detail::ThrowEmptyRef() {
    throw std::logic_error("Used a handle that is empty or whose object was destroyed");
}

std::shared_ptr<detail::Life> Object::BeginLife() {
    auto life = std::make_shared<detail::Life>();
    newLife = life;
    return life;
}

Object::Object() : _life(std::exchange(newLife, {})) {
    const auto life = _life.lock();
    if (!life)
        throw std::logic_error("An Object must be made with New");
    life->object = this;
}

Object::~Object() {
    // Somebody still holds the life only when a derived constructor threw.
    if (const auto life = _life.lock()) {
        life->object = nullptr;
        life->alive = false;
    }
}

void Object::Expire() {
    _life.lock()->alive = false;
}

} // namespace lanternook
