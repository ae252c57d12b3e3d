#pragma once

#include "engine/core/color.h"
#include "engine/core/enums.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/render/sprite.h"
#include "engine/scene/handler.h"
#include "engine/scene/prefab.h"

namespace lanternook {
namespace detail {

void AddComponentType(const std::type_info& type, ComponentMaker make);
ComponentMaker FindComponentType(std::string_view name);

/// The nearest node of that name at or below `node`, or null. Two that are equally near are an error.
Node* FindOnlyNode(Node& node, std::string_view name);
Node& ResolveReference(Node& from, std::string_view path);
[[noreturn]] void ThrowBadField(std::string_view what, std::string_view text);

template <class T>
T& As(Node& node) {
    if constexpr (std::is_same_v<T, Node>)
        return node;
    else
        return node.GetComponent<T>();
}

} // namespace detail

/// Lets templates name these components. Define one beside their code: `const ComponentTypes<Image> Types;`.
template <class... Types>
struct ComponentTypes {
    ComponentTypes() { (detail::AddComponentType(typeid(Types), &MakeComponent<Types>), ...); }
};

// How an attribute's text becomes a field; each throws when it cannot. Another type joins with an overload of its own.
void ReadField(std::string_view text, bool& value, Node&);
void ReadField(std::string_view text, int& value, Node&);
void ReadField(std::string_view text, float& value, Node&);
void ReadField(std::string_view text, std::string& value, Node&);
/// "x,y", or one number for both.
void ReadField(std::string_view text, Vec2& value, Node&);
/// "left,bottom,right,top", or one number for all.
void ReadField(std::string_view text, Insets& value, Node&);
void ReadField(std::string_view text, Color& value, Node&);
void ReadField(std::string_view text, Easing& value, Node&);
void ReadField(std::string_view text, Sprite& value, Node&);
void ReadField(std::string_view text, Prefab& value, Node&);
void ReadField(std::string_view text, Handler& value, Node& node);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(std::string_view text, Enum& value, Node&) {
    const auto parsed = ParseEnum<Enum>(text);
    if (!parsed)
        detail::ThrowBadField(TypeName(typeid(Enum)), text);
    value = *parsed;
}

/// A node's name, sought below this node first and then ever further out; "a/b" for a b inside an a; "." for itself.
template <class T>
void ReadField(std::string_view text, Ref<T>& value, Node& node) {
    value = detail::As<T>(detail::ResolveReference(node, text));
}

/// Items with spaces between.
template <class T>
void ReadField(std::string_view text, std::vector<T>& values, Node& node) {
    values.clear();
    for (const std::string& word : Words(text))
        ReadField(word, values.emplace_back(), node);
}

template <class T>
void ReadField(std::string_view text, std::optional<T>& value, Node& node) {
    ReadField(text, value.emplace(), node);
}

namespace detail {

// What a field does when no attribute sets it; false when it needed something that is not there.
template <class T>
bool FindField(std::string_view, T&, Node&) {
    return true;
}

template <class T>
bool FindField(std::string_view name, Ref<T>& value, Node& node) {
    if (Node* const named = FindOnlyNode(node, name))
        value = As<T>(*named);
    else if constexpr (!std::is_same_v<T, Node>)
        value = node.FindComponent<T>();
    return static_cast<bool>(value);
}

template <class T>
bool FindField(std::string_view name, std::vector<Ref<T>>& values, Node& node) {
    const Node* const holder = FindOnlyNode(node, name);
    for (int i = 0; holder && i < holder->ChildCount(); ++i)
        values.emplace_back(As<T>(holder->Child(i)));
    return holder;
}

// Points a copied field at the copy of whatever it referred to.
template <class T>
void Rebind(T&, const CloneMap&) {}

template <class T>
void Rebind(Ref<T>& value, const CloneMap& copies) {
    if (const auto copy = copies.find(value.Get()); copy != copies.end())
        value = static_cast<T*>(copy->second);
}

inline void Rebind(Handler& handler, const CloneMap& copies) {
    Rebind(handler.target, copies);
}

template <class T>
void Rebind(std::vector<T>& values, const CloneMap& copies) {
    for (T& value : values)
        Rebind(value, copies);
}

} // namespace detail

/// What a component shows to templates, gathered by its `Describe`.
///
/// A value keeps its default unless an attribute sets it. A `Ref` with no attribute finds the node of the field's own
/// name at or below the component, or else a fitting component beside it; a list of `Ref`s takes that node's children.
class Fields {
public:
    struct Field {
        void Read(std::string_view text, Node& node) const { read(text, address, node); }
        void FindByName(Node& node) const;

        std::string_view name;
        void* address;
        bool isOptional;
        void (*read)(std::string_view text, void* address, Node& node);
        bool (*find)(std::string_view name, void* address, Node& node);
        void (*copy)(const void* from, void* to, const CloneMap& copies);
    };

    explicit Fields(Component& component) { component.Describe(*this); }

    template <class T>
    void operator()(std::string_view name, T& value) {
        _fields.push_back(
            {name, &value, false,
             [](std::string_view text, void* address, Node& node) { ReadField(text, *static_cast<T*>(address), node); },
             [](std::string_view name, void* address, Node& node) {
                 return detail::FindField(name, *static_cast<T*>(address), node);
             },
             [](const void* from, void* to, const CloneMap& copies) {
                 detail::Rebind(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
             }});
    }

    /// A reference that stays empty unless an attribute, or a node of its name, supplies it.
    template <class T>
    void Optional(std::string_view name, T& reference) {
        (*this)(name, reference);
        _fields.back().isOptional = true;
    }

    /// The handler may take the integer that a template passes, or nothing.
    void Handle(std::string_view name, Delegate<void(int)> handler) {
        _handlers.emplace_back(name, std::move(handler));
    }

    std::vector<Field> All() && { return std::move(_fields); }
    Delegate<void(int)> FindHandler(std::string_view name) const;
    /// `original` must describe a component of the same class.
    void CopyFrom(const Fields& original, const CloneMap& copies) const;

private:
    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, Delegate<void(int)>>> _handlers;
};

} // namespace lanternook
