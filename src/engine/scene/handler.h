#pragma once

#include "engine/scene/component.h"

namespace lanternook {

/// A call that a template binds by name, as in onClick="Close" or onClick="Pick(2)". It goes to the nearest component,
/// at or above the node, that describes a handler of that name. Calling an empty one does nothing.
struct Handler {
    void operator()() const;

    Ref<Component> target;
    std::string name;
    int argument = 0;
};

} // namespace lanternook
