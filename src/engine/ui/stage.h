#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

#include <span>
#include <typeinfo>
#include <unordered_map>

namespace lanternook {

/// Everything that is drawn or takes taps, back to front: the world, then the interface. Drawing and hit tests both
/// read it, so they cannot disagree. It holds plain pointers, and is good only until the scene next changes.
class Stage {
public:
    static constexpr int NoMask = -1;

    struct Item {
        Node* node = nullptr;
        /// Null for the bare rectangle of a pointer listener.
        Graphic* graphic = nullptr;
        bool isInterface = false;
        bool takesTaps = false;
        /// Of the groups above it.
        float alpha = 1;
        int mask = NoMask;
        int order = 0;
        int sequence = 0;
    };

    /// Walks the scene afresh, in the memory of the last walk.
    static const Stage& Survey();

    std::span<const Item> Items() const { return _items; }
    void Draw(DrawList& list) const;
    /// The front-most node that takes a tap at this point of the screen, or null.
    Node* HitTest(Vec2 point) const;
    /// The part of the screen that its masks leave to an item.
    Rect ClipOf(const Item& item) const;

private:
    /// What a node's place in the tree means for it.
    struct Context {
        bool isInterface = false;
        bool hasRaycaster = false;
        bool groupsBlockTaps = true;
        float alpha = 1;
        int mask = NoMask;
        int order = 0;
    };

    struct Mask {
        const RectMask* component = nullptr;
        int outer = NoMask;
    };

    /// What a component is to the stage, which its type alone decides.
    enum Role : std::uint8_t {
        Drawn = 1 << 0,
        Listens = 1 << 1,
        Clips = 1 << 2,
        IsCanvas = 1 << 3,
        IsGroup = 1 << 4,
        IsRaycaster = 1 << 5,
    };

    void Visit(Node& node, Context context);
    /// False when a disabled canvas hides the node.
    bool Enter(const Node& node, Context& context);
    std::uint8_t RoleOf(const Component& component);
    /// The first of the node's components with that role.
    template <class T>
    T* Find(const Node& node, Role role);
    void Add(Node& node, Graphic* graphic, const Context& context);
    /// Returns how many it pushed.
    int PushMasks(DrawList& list, int mask) const;

    std::vector<Item> _items;
    std::vector<Mask> _masks;
    /// By type, because a cast for each component of each node is much of a walk's work.
    std::unordered_map<const std::type_info*, std::uint8_t> _roles;
};

} // namespace lanternook
