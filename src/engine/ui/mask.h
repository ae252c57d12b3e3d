#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace lanternook {

class DrawList;

/// Hides whatever of its node's descendants lies outside the node's rectangle, and takes no taps there.
class RectMask : public Component {
public:
    /// Starts masking, until the list's next `Pop`.
    virtual void Push(DrawList& list) const;
};

/// Shows its node's descendants only where a sprite is: `mask`, or else that of the `Image` beside it.
class SpriteMask : public RectMask {
public:
    void Push(DrawList& list) const override;
    void Describe(Fields& fields) override;

    Sprite mask;
};

} // namespace lanternook
