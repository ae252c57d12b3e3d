#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// A box about its node, which turns and scales with it. Nothing collides: it is only there to be asked for.
class BoxCollider : public Component {
public:
    /// A running collider of that layer that holds the world point, or null.
    static BoxCollider* At(Vec2 point, std::string_view layer);
    bool Contains(Vec2 point) const;

    void Describe(Fields& fields) override;

    std::string layer;
    Vec2 size{1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace lanternook
