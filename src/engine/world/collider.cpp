/*
 * Keeps one shared list of enabled boxes, which OnEnable and OnDisable maintain, and At walks it.
 * Where boxes of a layer overlap, the one enabled first wins.
 */
#include "engine/world/collider.h"

#include "engine/core/global.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<BoxCollider> Types;

struct Running {
    std::vector<Ref<BoxCollider>> colliders;
};

} // namespace

BoxCollider* BoxCollider::At(Vec2 point, std::string_view layer) {
    for (const Ref<BoxCollider>& collider : Global<Running>().colliders)
        if (collider->layer == layer && collider->Contains(point))
            return collider.Get();
    return nullptr;
}

bool BoxCollider::Contains(Vec2 point) const {
    const Node& node = GetNode();
    // A node scaled to nothing has no inverse, so that is ruled out first. In the node's own space
    // the box is upright, whatever its rotation.
    return node.ToWorld().Determinant() != 0 && Rect::Around({}, size).Contains(node.FromWorld().Point(point));
}

void BoxCollider::Describe(Fields& fields) {
    fields("layer", layer);
    fields("size", size);
}

void BoxCollider::OnEnable() {
    Global<Running>().colliders.emplace_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Global<Running>().colliders, Ref<BoxCollider>(this));
}

} // namespace lanternook
