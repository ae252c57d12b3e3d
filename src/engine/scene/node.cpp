/*
 * Builds, copies, rearranges and takes apart the tree of nodes. A parent owns its children by
 * shared pointer while a child only points back, so both links must change together: Detach cuts
 * them and Adopt ties them. Adopt also marks the placement stale, announces a subtree that has
 * come under the scene's root, and then refreshes activity, which depends on the nodes above.
 * Clones are put together outside the scene and adopted whole.
 */
#include "engine/scene/node.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace lanternook {

Node& Node::Create(std::string name, const Ref<Node>& parent) {
    return Scene::OrRoot(parent).Adopt(New<Node>(std::move(name)));
}

Node::~Node() {
    // A pending callback may keep the memory of a child or a component for a little longer.
    for (const auto& child : _children)
        child->_parent = nullptr;
    for (const auto& component : _components)
        component->_node = nullptr;
}

Node& Node::Clone(const Ref<Node>& parent) const {
    CloneMap copies;
    std::shared_ptr<Node> copy = CopyTree(copies);
    // All twins must exist before a field is copied, since a field may refer to something later in
    // the tree. The map holds nodes too, which the cast passes over.
    for (const auto& [original, twin] : copies)
        if (auto* const component = dynamic_cast<Component*>(twin))
            Fields(*component).CopyFrom(Fields(*static_cast<Component*>(original)), copies);
    return Scene::OrRoot(parent).Adopt(std::move(copy));
}

std::shared_ptr<Node> Node::CopyTree(CloneMap& copies) const {
    const auto copy = New<Node>(name);
    copies[const_cast<Node*>(this)] = copy.get();
    copy->_placement = _placement;
    copy->_isActive = _isActive;
    for (const auto& component : _components) {
        Component& twin = copy->AddComponent(component->_make);
        twin._isEnabled = component->_isEnabled;
        copies[component.get()] = &twin;
    }
    for (const auto& child : _children)
        copy->Adopt(child->CopyTree(copies));
    return copy;
}

void Node::Destroy() {
    Scene::DestroyLater(*this);
}

void Node::KeepAcrossScenes() {
    // When a scene is replaced, the flag is read only on direct children of the root, so the node
    // has to stand there.
    SetParent(nullptr);
    _isKept = true;
}

void Node::SetActive(bool active) {
    _isActive = active;
    RefreshActivity();
}

// The whole subtree is marked before any callback runs, and each component then catches up with however things stand
// by its turn. That is what lets a callback switch nodes on and off in the middle of a switch.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->CatchUp();
}

void Node::MarkActivity(std::vector<Ref<Component>>& affected) {
    // Without a parent a node is inactive, whatever its own flag says. The root gets its activity
    // from Scene::State instead.
    const bool active = _isActive && !_isDying && _parent && _parent->_isActiveInHierarchy;
    // An unchanged node leaves those below it unchanged too, so the walk ends here: hiding a child
    // of a hidden panel affects no component.
    if (std::exchange(_isActiveInHierarchy, active) == active)
        return;
    for (const auto& child : _children)
        child->MarkActivity(affected);
    affected.insert(affected.end(), _components.begin(), _components.end());
}

void Node::CollectComponents(std::vector<Ref<Component>>& components) const {
    for (const auto& child : _children)
        child->CollectComponents(components);
    components.insert(components.end(), _components.begin(), _components.end());
}

void Node::ExpireTree() {
    for (const auto& child : _children)
        child->ExpireTree();
    for (const auto& component : _components)
        component->Expire();
    Expire();
}

Node* Node::Parent() const {
    return _parent == &Scene::Root() ? nullptr : _parent;
}

std::vector<Ref<Node>> Node::Children() const {
    return {_children.begin(), _children.end()};
}

Node* Node::Find(std::string_view wanted) {
    std::vector<Node*> queue{this};
    // The queue grows as it is walked, level by level, so a match among the children beats a
    // deeper one under an earlier child.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->name == wanted)
            return queue[i];
        for (const auto& child : queue[i]->_children)
            queue.push_back(child.get());
    }
    return nullptr;
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPlacement) {
    Node& next = Scene::OrRoot(parent);
    if (&next == _parent)
        return;
    // A loop of parents would make a walk up the tree endless. The check comes before anything is
    // changed.
    if (next.IsAtOrBelow(*this))
        throw std::logic_error(Format("Cannot put '{}' inside itself", name));

    if (keepWorldPlacement) {
        const Vec2 position = Position();
        const Vec2 outerScale = next.WorldScale();
        // A world scale of 2 under a parent of 4 becomes 0.5. A zero scale cannot be divided by,
        // so the local scale then stays as it was.
        if (outerScale.x != 0 && outerScale.y != 0)
            _placement.scale = WorldScale() / outerScale;
        _placement.rotation = WorldRotation() - next.WorldRotation();
        // AnchorPoint would still measure from the old parent, so the same point is worked out
        // against the new one.
        const Vec2 anchor = next.LocalRect().At(AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
        _placement.anchoredPosition = next.FromWorld().Point(position) - anchor;
    }
    // Activity is not refreshed between the two steps, so a move from one active parent to another
    // switches nothing off and on.
    next.Adopt(Detach());
}

Node& Node::Adopt(std::shared_ptr<Node> child) {
    Node& node = *_children.emplace_back(std::move(child));
    node._parent = this;
    node.Invalidate();
    if (IsAtOrBelow(Scene::Root()))
        node.AnnounceAttached();
    node.RefreshActivity();
    return node;
}

void Node::AnnounceAttached() {
    for (const auto& component : _components)
        component->OnAttached();
    for (const auto& child : _children)
        child->AnnounceAttached();
}

std::shared_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::shared_ptr<Node> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* const parent = _parent;
    std::shared_ptr<Node> self = Detach();
    // The count is already one short here: of three siblings, an index of 3 becomes 2, the last
    // place. Adopt is passed by, as neither placement nor activity changes.
    parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    _parent = parent;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount());
}

Component& Node::AddComponent(ComponentMaker make) {
    Component& component = *_components.emplace_back(make());
    component._node = this;
    component._make = make;
    // Comes last, since a callback may already ask for the node or clone it, which needs the
    // maker.
    component.CatchUp();
    return component;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(Format("'{}' has no {}", name, TypeName(type)));
}

} // namespace lanternook
