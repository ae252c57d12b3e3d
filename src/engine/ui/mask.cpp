/*
 * Puts a node's mask on the draw list; each push adds one entry, which the caller must pop.
 */
#include "engine/ui/mask.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace lanternook {
namespace {

const ComponentTypes<RectMask, SpriteMask> Types;

} // namespace

void RectMask::Push(DrawList& list) const {
    list.PushClip(GetNode().WorldRect());
}

void SpriteMask::Push(DrawList& list) const {
    const Node& node = GetNode();
    // An assigned `mask` wins and is laid over the node's rectangle; only without one does the
    // image lend its sprite, in the rectangle it is drawn in.
    if (const auto* image = node.FindComponent<Image>(); image && !mask)
        list.PushMask(image->sprite, image->DrawnRect(), node.ToWorld(), image->SliceScale());
    else
        list.PushMask(mask, node.LocalRect(), node.ToWorld(), mask.slice == Insets{} ? 0 : 1);
}

void SpriteMask::Describe(Fields& fields) {
    fields("mask", mask);
}

} // namespace lanternook
