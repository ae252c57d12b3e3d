/*
 * Builds live nodes under a given root from an expanded Blueprint. The first pass makes nodes and
 * components and applies the attributes that nodes themselves understand, the second fills the
 * components' fields, and the third calls OnLoaded. The later passes pair blueprint and node by
 * position, children with children and scripts with components, so the root must arrive with none
 * of its own.
 */
#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

using Attribute = Blueprint::Attribute;

struct NamedAnchors {
    std::string_view name;
    Rect anchors;
};

// Corners are min, then max, with y growing upwards. Equal corners pin a node to a point; corners
// that differ on an axis stretch it there, as "top-edge" does from x 0 to x 1 at y 1.
constexpr NamedAnchors AnchorNames[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
    {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},           {"top-edge", {{0, 1}, {1, 1}}},    {"bottom-edge", {{0, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}},      {"right-edge", {{1, 0}, {1, 1}}},  {"row", {{0, .5f}, {1, .5f}}},
    {"column", {{.5f, 0}, {.5f, 1}}},
};

template <class T>
T Read(std::string_view text, Node& node) {
    T value{};
    ReadField(text, value, node);
    return value;
}

/// A name from the table, a point "x,y", or two corners "x,y x,y".
Rect ReadAnchors(std::string_view text, Node& node) {
    if (const auto* const named = std::ranges::find(AnchorNames, text, &NamedAnchors::name);
        named != std::end(AnchorNames))
        return named->anchors;
    // A single point serves as both corners, so "0,1" gives min and max (0,1). For empty text
    // at(0) throws before back() is reached, because braces evaluate from left to right.
    const auto corners = Read<std::vector<Vec2>>(text, node);
    return {corners.at(0), corners.back()};
}

/// Keeps the edges that far inside the anchors, on each axis that stretches.
void Inset(Node& node, Insets insets) {
    // Reads the pivot and anchors as they stand, so both must be set before this. Insets
    // 10,20,30,40 give low (10,20) and size (-40,-60), relative to the anchored span; with a pivot
    // of (.5,.5) the position is (-10,-10).
    const Vec2 low{insets.left, insets.bottom};
    const Vec2 size = -low - Vec2{insets.right, insets.top};
    const Vec2 position = low + size * node.Pivot();
    if (node.AnchorMin().x != node.AnchorMax().x) {
        node.SetWidth(size.x);
        node.SetAnchoredX(position.x);
    }
    if (node.AnchorMin().y != node.AnchorMax().y) {
        node.SetHeight(size.y);
        node.SetAnchoredY(position.y);
    }
}

struct NodeAttribute {
    std::string_view name;
    void (*apply)(Node& node, std::string_view text);
};

// In the order they are applied.
constexpr NodeAttribute NodeAttributes[] = {
    {"name", [](Node& node, std::string_view text) { node.name = text; }},
    {"active", [](Node& node, std::string_view text) { node.SetActive(Read<bool>(text, node)); }},
    {"anchor",
     [](Node& node, std::string_view text) {
         const Rect anchors = ReadAnchors(text, node);
         node.SetAnchors(anchors.min, anchors.max);
     }},
    {"pivot", [](Node& node, std::string_view text) { node.SetPivot(ReadAnchors(text, node).min); }},
    {"at", [](Node& node, std::string_view text) { node.SetAnchoredPosition(Read<Vec2>(text, node)); }},
    {"size", [](Node& node, std::string_view text) { node.SetSizeDelta(Read<Vec2>(text, node)); }},
    {"inset", [](Node& node, std::string_view text) { Inset(node, Read<Insets>(text, node)); }},
    {"scale", [](Node& node, std::string_view text) { node.SetScale(Read<Vec2>(text, node)); }},
    {"rotation", [](Node& node, std::string_view text) { node.SetRotation(Read<float>(text, node)); }},
};

// Any std::exception becomes a ContentError reading "where: subject: reason". The passes recurse
// outside it, so a parent adds no prefix to an error from its child.
template <class Function>
void Blaming(std::string_view where, std::string_view subject, Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        throw ContentError(Format("{}: {}: {}", where, subject, error.what()));
    }
}

const Attribute* FindAttribute(const Blueprint::Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void MakeNodes(const Blueprint& blueprint, Node& node) {
    // Walks the table and not the attributes, so the order in the XML has no effect: anchor and
    // pivot are in place before inset uses them.
    for (const NodeAttribute& known : NodeAttributes)
        if (const Attribute* const attribute = FindAttribute(blueprint.attributes, known.name))
            Blaming(attribute->where, known.name, [&] { known.apply(node, attribute->value); });
    for (const Blueprint::Script& script : blueprint.scripts)
        Blaming(script.where, script.type, [&] { node.AddComponent(detail::FindComponentType(script.type)); });
    for (const Blueprint& child : blueprint.children)
        MakeNodes(child, Node::Create("", node));
}

void SetFields(const Blueprint& blueprint, Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i)
        SetFields(blueprint.children[i], node.Child(i));

    std::vector<const Attribute*> unused;
    // Node attributes were applied in the first pass, so they need no component to claim them. A
    // component field with the same name still reads them below.
    for (const Attribute& attribute : blueprint.attributes)
        if (std::ranges::count(NodeAttributes, attribute.name, &NodeAttribute::name) == 0)
            unused.push_back(&attribute);

    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Blueprint::Script& script = blueprint.scripts[i];
        for (const Attribute& attribute : script.attributes)
            unused.push_back(&attribute);
        for (const Fields::Field& field : Fields(node.ComponentAt(i)).All()) {
            // A script's own attribute wins over the node's. Without one, each component with a
            // field of that name reads the same node attribute.
            const Attribute* attribute = FindAttribute(script.attributes, field.name);
            if (!attribute)
                attribute = FindAttribute(blueprint.attributes, field.name);
            // The list holds no null, so a field without an attribute erases nothing here.
            std::erase(unused, attribute);
            if (attribute)
                Blaming(attribute->where, field.name, [&] { field.Read(attribute->value, node); });
            else
                Blaming(script.where, Format("{}.{}", script.type, field.name), [&] { field.FindByName(node); });
        }
    }
    // What no field claimed is an error, which catches misspelt names. A node attribute also ends
    // up here when each script with such a field has its own value for it.
    if (!unused.empty())
        throw ContentError(Format("{}: unknown attribute '{}'", unused.front()->where, unused.front()->name));
}

// Children hear first, so a component can count on those below it being loaded. The counts come
// from the blueprint, so components or children appended by an OnLoaded are not announced.
void AnnounceLoaded(const Blueprint& blueprint, Node& node) {
    for (int i = 0; i < std::ssize(blueprint.children); ++i)
        AnnounceLoaded(blueprint.children[i], node.Child(i));
    for (int i = 0; i < std::ssize(blueprint.scripts); ++i)
        Blaming(blueprint.where, blueprint.scripts[i].type, [&] { node.ComponentAt(i).OnLoaded(); });
}

} // namespace

// Three passes, because a field may refer to a node further down the file.
void Blueprint::Build(Node& root) const {
    MakeNodes(*this, root);
    SetFields(*this, root);
    AnnounceLoaded(*this, root);
}

} // namespace lanternook
