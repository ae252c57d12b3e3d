/*
 * Turns the text of template attributes into typed values, and names into component types, nodes
 * and handlers. The ReadField overloads parse or throw ContentError, node references search
 * outwards from where they are written, and handlers search upwards. Fields ties this to a
 * component through the list its Describe gives.
 */
#include "engine/scene/fields.h"

#include "engine/assets/content.h"

#include <map>

namespace lanternook {
namespace {

// Filled before `main` and constant from then on, so it is no `Global`.
std::map<std::string, ComponentMaker, std::less<>>& ComponentMakers() {
    // Built on the first call, since registering objects in other source files may run before this
    // file's own globals exist.
    static std::map<std::string, ComponentMaker, std::less<>> makers;
    return makers;
}

template <class T>
T Require(const std::optional<T>& parsed, std::string_view what, std::string_view text) {
    if (!parsed)
        detail::ThrowBadField(what, text);
    return *parsed;
}

/// `Count` numbers with commas between, or one that stands for all.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(std::string_view text, std::string_view what) {
    const std::vector<std::string> pieces = Split(text, ',');
    if (pieces.size() != 1 && pieces.size() != Count)
        detail::ThrowBadField(what, text);
    std::array<float, Count> numbers{};
    // The remainder makes a lone number serve for all: "5" as insets gives 5,5,5,5. "1,2,3" was
    // refused above, being neither one number nor four.
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = Require(ParseFloat(pieces[i % pieces.size()]), what, text);
    return numbers;
}

} // namespace

void detail::AddComponentType(const std::type_info& type, ComponentMaker make) {
    ComponentMakers()[TypeName(type)] = make;
}

ComponentMaker detail::FindComponentType(std::string_view name) {
    const auto found = ComponentMakers().find(name);
    if (found == ComponentMakers().end())
        throw ContentError("no piece or component has this name");
    return found->second;
}

Node* detail::FindOnlyNode(Node& node, std::string_view name) {
    // Searches level by level. Emptying the list as it is walked lets it gather the next level,
    // and a match is returned only once its whole level has been checked.
    for (std::vector<Node*> level{&node}; !level.empty();) {
        Node* match = nullptr;
        for (Node* const candidate : std::exchange(level, {})) {
            // The exchange yields the previous match: null for the first node of that name, which
            // passes, and the first node for a second, which throws. Namesakes further down go
            // unnoticed.
            if (candidate->name == name && std::exchange(match, candidate))
                throw ContentError(Format("two nodes are named '{}'", name));
            for (int i = 0; i < candidate->ChildCount(); ++i)
                level.push_back(&candidate->Child(i));
        }
        if (match)
            return match;
    }
    return nullptr;
}

Node& detail::ResolveReference(Node& from, std::string_view path) {
    if (path == ".")
        return from;
    // The whole path is tried from each scope. For "list/item" a scope that has a list without an
    // item fails, and the search starts over from its parent. Two equally near namesakes throw and
    // end the search.
    for (Node* scope = &from; scope && !path.empty(); scope = scope->Parent()) {
        Node* node = scope;
        for (const std::string& name : Split(path, '/'))
            node = node ? FindOnlyNode(*node, name) : nullptr;
        if (node)
            return *node;
    }
    throw ContentError(Format("no node is named '{}'", path));
}

void detail::ThrowBadField(std::string_view what, std::string_view text) {
    throw ContentError(Format("'{}' is no {}", text, what));
}

void ReadField(std::string_view text, bool& value, Node&) {
    if (text != "true" && text != "false")
        detail::ThrowBadField("true or false", text);
    value = text == "true";
}

void ReadField(std::string_view text, int& value, Node&) {
    value = Require(ParseInt(text), "whole number", text);
}

void ReadField(std::string_view text, float& value, Node&) {
    value = Require(ParseFloat(text), "number", text);
}

void ReadField(std::string_view text, std::string& value, Node&) {
    value = text;
}

void ReadField(std::string_view text, Vec2& value, Node&) {
    const auto [x, y] = ReadNumbers<2>(text, "pair of numbers");
    value = {x, y};
}

void ReadField(std::string_view text, Insets& value, Node&) {
    const auto [left, bottom, right, top] = ReadNumbers<4>(text, "left,bottom,right,top");
    value = {left, bottom, right, top};
}

void ReadField(std::string_view text, Color& value, Node&) {
    value = Require(Color::Parse(text), "colour", text);
}

void ReadField(std::string_view text, Easing& value, Node&) {
    value = Require(Easing::Parse(text), "ease or curve", text);
}

void ReadField(std::string_view text, Sprite& value, Node&) {
    value = text.empty() ? Sprite() : Sprite::Named(text);
}

void ReadField(std::string_view text, Prefab& value, Node&) {
    value = Prefab::Named(text);
}

void ReadField(std::string_view text, Handler& value, Node& node) {
    // "Buy(3)" splits at 3 into the name Buy and the argument text "3". Without brackets the whole
    // text is the name and the argument keeps its default.
    const std::size_t open = text.ends_with(')') ? text.find('(') : text.npos;
    value = {.name = std::string(text.substr(0, open))};
    if (open != text.npos)
        ReadField(text.substr(open + 1, text.size() - open - 2), value.argument, node);

    // The nearest node wins, and on one node the first component that has the handler.
    for (const Node* owner = &node; owner; owner = owner->Parent()) {
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            if (Fields(owner->ComponentAt(i)).FindHandler(value.name)) {
                value.target = owner->ComponentAt(i);
                return;
            }
        }
    }
    throw ContentError(Format("no component at or above this node handles '{}'", value.name));
}

void Handler::operator()() const {
    // The handler is looked up by name on each call, so pointing target at a clone is enough to
    // redirect it. Without a target the call does nothing.
    if (target)
        Fields(*target).FindHandler(name)(argument);
}

void Fields::Field::FindByName(Node& node) const {
    // Leaves before find can run, as that would fall back to a fitting component on the node
    // itself when no node has the name.
    if (isOptional && !detail::FindOnlyNode(node, name))
        return;
    if (!find(name, address, node))
        throw ContentError("no attribute sets it and no node has its name");
}

Delegate<void(int)> Fields::FindHandler(std::string_view name) const {
    for (const auto& [handled, handler] : _handlers)
        if (handled == name)
            return handler;
    // An empty delegate, which callers test to learn that the name is unknown.
    return nullptr;
}

void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const {
    // Fields pair up by position, so both components must describe the same fields in the same
    // order. References to objects in the copies map move to their copies; others stay as they
    // were.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].copy(original._fields.at(i).address, _fields[i].address, copies);
}

} // namespace lanternook
