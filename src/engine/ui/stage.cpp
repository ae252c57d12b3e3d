/*
 * Flattens the scene into one sorted list of items, then draws it forwards and hit-tests it
 * backwards. `Survey` walks the tree from the root, passing each node a copy of its parent's
 * context, so what a canvas, group or mask changes reaches its own subtree and not its siblings.
 * Masks form chains: an item holds the index of its innermost mask, and each mask that of the next
 * one out. The one global stage is refilled by each survey, so a reference kept from an earlier
 * one sees the new contents.
 */
#include "engine/ui/stage.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace lanternook {
namespace {

// The point is taken into the node's own space, so a turned or scaled node is tested by its true
// outline.
bool Holds(const Node& node, Vec2 point) {
    const Rect& rect = node.LocalRect();
    return rect.Width() > 0 && rect.Height() > 0 && rect.Contains(node.FromWorld().Point(point));
}

void DrawItem(DrawList& list, const Stage::Item& item, const Affine& worldToScreen) {
    if (item.graphic && item.alpha * item.graphic->GetAlpha() > 0)
        Guard([&] { item.graphic->Draw(list, worldToScreen * item.node->ToWorld(), item.alpha); });
}

} // namespace

const Stage& Stage::Survey() {
    // Clearing keeps the vectors' memory, and `_roles` is kept on purpose, as a type's roles do
    // not change.
    Stage& stage = Global<Stage>();
    stage._items.clear();
    stage._masks.clear();
    stage.Visit(Scene::Root(), {});
    // False sorts before true, which puts the world first. The sort is not stable, so `sequence`
    // keeps items of equal order in tree order, with children after their parents.
    std::ranges::sort(stage._items, {},
                      [](const Item& item) { return std::tuple(item.isInterface, item.order, item.sequence); });
    return stage;
}

void Stage::Visit(Node& node, Context context) {
    // Returning here leaves out the whole subtree. `Enter` comes before the components are read,
    // so a node's own canvas and group already count for its own graphics.
    if (!node.IsActive() || node.Scale().x == 0 || node.Scale().y == 0 || !Enter(node, context))
        return;

    const RectMask* mask = nullptr;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsEnabled())
            continue;
        if (const std::uint8_t role = RoleOf(component); role & Drawn)
            Add(node, static_cast<Graphic*>(&component), context);
        else if (role & Listens)
            Add(node, nullptr, context);
        else if (!mask && (role & Clips))
            mask = static_cast<RectMask*>(&component);
    }
    // Only now, after the node's own items were added, does its mask enter the context, so it
    // clips descendants but not the node itself. The first enabled mask is the one used.
    if (mask) {
        _masks.push_back({mask, context.mask});
        context.mask = static_cast<int>(_masks.size()) - 1;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Visit(node.Child(i), context);
}

std::uint8_t Stage::RoleOf(const Component& component) {
    // `typeid` gives the object's dynamic type, so the casts below run once for each concrete
    // class.
    const auto [found, isNew] = _roles.try_emplace(&typeid(component));
    if (isNew) {
        const bool isGraphic = dynamic_cast<const Graphic*>(&component);
        found->second = std::uint8_t((isGraphic ? Drawn : 0) |
                                     (!isGraphic && dynamic_cast<const PointerListener*>(&component) ? Listens : 0) |
                                     (dynamic_cast<const RectMask*>(&component) ? Clips : 0) |
                                     (dynamic_cast<const Canvas*>(&component) ? IsCanvas : 0) |
                                     (dynamic_cast<const CanvasGroup*>(&component) ? IsGroup : 0) |
                                     (dynamic_cast<const Raycaster*>(&component) ? IsRaycaster : 0));
    }
    return found->second;
}

template <class T>
T* Stage::Find(const Node& node, Role role) {
    // Disabled components are found too, so callers check that themselves. The cast holds because
    // the role was set by a `dynamic_cast` to the same class.
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (Component& component = node.ComponentAt(i); RoleOf(component) & role)
            return static_cast<T*>(&component);
    return nullptr;
}

bool Stage::Enter(const Node& node, Context& context) {
    if (const auto* canvas = Find<Canvas>(node, IsCanvas)) {
        if (!canvas->IsEnabled())
            return false;
        // A nested canvas that does not override the order changes nothing. One that does leaves
        // the masks around it and needs an enabled raycaster of its own, while an outermost canvas
        // takes taps without one. `hasRaycaster` must be worked out before `isInterface` is set.
        if (!context.isInterface || canvas->overrideOrder) {
            const auto* raycaster = Find<Raycaster>(node, IsRaycaster);
            context.hasRaycaster = !context.isInterface || (raycaster && raycaster->IsEnabled());
            context.isInterface = true;
            context.order = canvas->order;
            context.mask = NoMask;
        }
    }
    if (const auto* group = Find<CanvasGroup>(node, IsGroup); group && group->IsEnabled()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25. One group that does not block taps turns
        // them off for everything below it.
        context.alpha *= group->GetAlpha();
        context.groupsBlockTaps &= group->blocksTaps;
    }
    return true;
}

void Stage::Add(Node& node, Graphic* graphic, const Context& context) {
    _items.push_back({
        .node = &node,
        .graphic = graphic,
        .isInterface = context.isInterface,
        .takesTaps = context.hasRaycaster && context.groupsBlockTaps && (!graphic || graphic->blocksTaps),
        .alpha = context.alpha,
        .mask = !graphic || graphic->maskable ? context.mask : NoMask,
        .order = graphic && !context.isInterface ? graphic->order : context.order,
        .sequence = static_cast<int>(_items.size()),
    });
}

void Stage::Draw(DrawList& list) const {
    const Camera& camera = Camera::Main();
    const Affine worldToScreen = camera.ToScreen();
    auto item = _items.begin();

    list.clearColor = camera.backgroundColor;
    list.PushClip(camera.PixelRect());
    for (; item != _items.end() && !item->isInterface; ++item)
        DrawItem(list, *item, worldToScreen);
    list.Pop();

    // Neighbours with the same mask share one round of pushes and pops. Interface nodes get the
    // identity transform, as their world space is already the screen's.
    while (item != _items.end()) {
        const int mask = item->mask;
        int pushed = PushMasks(list, mask);
        for (; item != _items.end() && item->mask == mask; ++item)
            DrawItem(list, *item, {});
        for (; pushed > 0; --pushed)
            list.Pop();
    }
}

int Stage::PushMasks(DrawList& list, int mask) const {
    if (mask == NoMask)
        return 0;
    // Outer masks go first, so that they are popped last.
    const int outer = PushMasks(list, _masks[mask].outer);
    _masks[mask].component->Push(list);
    return outer + 1;
}

Node* Stage::HitTest(Vec2 point) const {
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (!item->takesTaps || !Holds(*item->node, point))
            continue;
        // An item that is masked away at this point is passed over, so that one behind it can take
        // the tap.
        if (const Rect clip = ClipOf(*item); clip.Width() > 0 && clip.Height() > 0 && clip.Contains(point))
            return item->node;
    }
    return nullptr;
}

Rect Stage::ClipOf(const Item& item) const {
    Rect clip = item.isInterface ? Rect{{}, Screen::Size()} : Camera::Main().PixelRect();
    // World items skip the masks here because `Draw` pushes none for them.
    for (int mask = item.mask; item.isInterface && mask != NoMask; mask = _masks[mask].outer)
        clip = clip.Intersection(_masks[mask].component->GetNode().WorldRect());
    return clip;
}

} // namespace lanternook
