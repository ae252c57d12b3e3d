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
    Stage& stage = Global<Stage>();
    stage._items.clear();
    stage._masks.clear();
    stage.Visit(Scene::Root(), {});
    std::ranges::sort(stage._items, {},
                      [](const Item& item) { return std::tuple(item.isInterface, item.order, item.sequence); });
    return stage;
}

void Stage::Visit(Node& node, Context context) {
    if (!node.IsActive() || node.Scale().x == 0 || node.Scale().y == 0 || !Enter(node, context))
        return;

    const RectMask* mask = nullptr;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsEnabled())
            continue;
        if (auto* const graphic = dynamic_cast<Graphic*>(&component))
            Add(node, graphic, context);
        else if (dynamic_cast<PointerListener*>(&component))
            Add(node, nullptr, context);
        else if (!mask)
            mask = dynamic_cast<RectMask*>(&component);
    }
    if (mask) {
        _masks.push_back({mask, context.mask});
        context.mask = static_cast<int>(_masks.size()) - 1;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Visit(node.Child(i), context);
}

bool Stage::Enter(const Node& node, Context& context) {
    if (const auto* canvas = node.FindComponent<Canvas>()) {
        if (!canvas->IsEnabled())
            return false;
        if (!context.isInterface || canvas->overrideOrder) {
            const auto* raycaster = node.FindComponent<Raycaster>();
            context.hasRaycaster = !context.isInterface || (raycaster && raycaster->IsEnabled());
            context.isInterface = true;
            context.order = canvas->order;
            context.mask = NoMask;
        }
    }
    if (const auto* group = node.FindComponent<CanvasGroup>(); group && group->IsEnabled()) {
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
    const int outer = PushMasks(list, _masks[mask].outer);
    _masks[mask].component->Push(list);
    return outer + 1;
}

Node* Stage::HitTest(Vec2 point) const {
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (!item->takesTaps || !Holds(*item->node, point))
            continue;
        if (const Rect clip = ClipOf(*item); clip.Width() > 0 && clip.Height() > 0 && clip.Contains(point))
            return item->node;
    }
    return nullptr;
}

Rect Stage::ClipOf(const Item& item) const {
    Rect clip = item.isInterface ? Rect{{}, Screen::Size()} : Camera::Main().PixelRect();
    for (int mask = item.mask; item.isInterface && mask != NoMask; mask = _masks[mask].outer)
        clip = clip.Intersection(_masks[mask].component->GetNode().WorldRect());
    return clip;
}

} // namespace lanternook
