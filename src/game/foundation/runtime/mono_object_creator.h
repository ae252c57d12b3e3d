#pragma once

#include "engine/scene/prefab.h"
#include "game/foundation/service_locator.h"

namespace lanternook {

/// Makes and destroys scene objects, as a service. Code that holds the template or the node can as well ask that.
class MonoObjectCreator final : public Component {
public:
    static Node& InstantiateGameObject(const Prefab& prefab, const Ref<Node>& parent) {
        return prefab.Instantiate(parent);
    }
    static Node& InstantiateGameObject(const Node& original, const Ref<Node>& parent) { return original.Clone(parent); }
    static void DestroyGameObject(Node& node) { node.Destroy(); }
    static void DestroyComponent(Component& component) { component.RemoveComponent(); }
};

} // namespace lanternook
