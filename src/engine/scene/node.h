#pragma once

#include "engine/scene/component.h"
#include "engine/tween/motions.h"
#include "engine/tween/tween.h"

#include <string>
#include <vector>

namespace lanternook {

/// One object of the scene: a name, a rectangle placed within its parent's, ordered children, and the components that
/// make it something. The scene owns it; everyone else holds a `Ref<Node>`.
///
/// Under a canvas the world is the screen and its unit the pixel. Elsewhere it is the camera's world, where nodes have
/// no size, so that the anchored and the local position are the same.
class Node final : public Object {
public:
    /// A new, empty, active node; at the top of the scene when there is no parent.
    static Node& Create(std::string name, const Ref<Node>& parent = nullptr);
    /// A copy of this node and all below it, whose inner references lead to the copy. Of each component it carries what
    /// `Describe` names.
    Node& Clone(const Ref<Node>& parent) const;
    /// Takes effect, for its children too, at the end of the frame.
    void Destroy();
    /// Moves it to the top of the scene, where it outlives scene loads.
    void KeepAcrossScenes();

    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node() override;

    std::string name;

    // Activity. Components hear of a change inside the call, also when it is a parent that was switched.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // The tree. Later siblings draw over earlier ones.
    /// Null at the top of the scene.
    Node* Parent() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, safe to walk while it changes.
    std::vector<Ref<Node>> Children() const;
    /// The nearest node of that name at or below this one, or null.
    Node* Find(std::string_view wanted);
    bool IsAtOrBelow(const Node& ancestor) const;
    void SetParent(const Ref<Node>& parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components. The `Find`s return null, and `GetComponent` throws, when there is none.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(ComponentMaker make);
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components)
            if (T* const match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T& GetComponent() const {
        T* const component = FindComponent<T>();
        if (!component)
            ThrowMissingComponent(typeid(T));
        return *component;
    }
    template <class T>
    T* FindComponentAtOrAbove() const {
        T* const component = FindComponent<T>();
        return component || !_parent ? component : _parent->FindComponentAtOrAbove<T>();
    }

    // The rectangle. Anchors are fractions of the parent's; the size is their span plus the size delta.
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 size);
    void SetWidth(float width) { SetSizeDelta({width, SizeDelta().y}); }
    void SetHeight(float height) { SetSizeDelta({SizeDelta().x, height}); }
    Vec2 Size() const { return LocalRect().Size(); }
    /// About the pivot.
    const Rect& LocalRect() const;
    /// The upright box around its four corners.
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // The pivot's position: from the anchors, from the parent's pivot, and in the world. Setting one moves all three.
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);

    /// Zero hides and takes no taps; a negative scale mirrors.
    Vec2 Scale() const { return _placement.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    Vec2 WorldScale() const;
    /// Local, in degrees counter-clockwise, and not wrapped.
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees);
    float WorldRotation() const;

    const Affine& ToWorld() const;
    Affine FromWorld() const { return ToWorld().Inverse(); }

    // Tweens, with this node as their target.
    Tween MoveTo(Vec2 position, float duration);
    Tween MoveXTo(float x, float duration);
    Tween MoveYTo(float y, float duration);
    Tween LocalMoveTo(Vec2 position, float duration);
    Tween LocalMoveXTo(float x, float duration);
    Tween LocalMoveYTo(float y, float duration);
    Tween AnchoredMoveTo(Vec2 position, float duration);
    Tween AnchoredMoveXTo(float x, float duration);
    Tween AnchoredMoveYTo(float y, float duration);
    /// From where it stands, smoothly through the points.
    Tween FollowPath(std::vector<Vec2> points, float duration);
    Tween FollowLocalPath(std::vector<Vec2> points, float duration);
    Tween ScaleTo(Vec2 scale, float duration);
    Tween ScaleTo(float scale, float duration) { return ScaleTo({scale, scale}, duration); }
    Tween ScaleXTo(float x, float duration);
    Tween ScaleYTo(float y, float duration);
    Tween SizeTo(Vec2 sizeDelta, float duration);
    /// The short way round.
    Tween RotateTo(float degrees, float duration);
    /// Through as many turns as lie between.
    Tween SpinTo(float degrees, float duration);
    Tween SpinBy(float degrees, float duration);
    Tween PunchScale(float strength, float duration, Punch punch = {});
    Tween PunchPosition(Vec2 strength, float duration, Punch punch = {});
    Tween PunchRotation(float degrees, float duration, Punch punch = {});
    Tween ShakePosition(float strength, float duration, Shake shake = {});
    Tween ShakeRotation(float degrees, float duration, Shake shake = {});

private:
    friend class Component;
    friend class Prefab;
    friend class Scene;

    struct Placement {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta;
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Node& Adopt(std::shared_ptr<Node> child);
    std::shared_ptr<Node> Detach();
    std::shared_ptr<Node> CopyTree(CloneMap& copies) const;
    void AnnounceAttached();
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    /// Children before their parents, so that an owner finds its parts ready.
    void CollectComponents(std::vector<Ref<Component>>& components) const;
    void ExpireTree();

    template <class T>
    void Place(T Placement::*member, T value);
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Resolve() const;

    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
    bool _isKept = false;

    Placement _placement;
    mutable bool _isStale = true;
    mutable Rect _rect;
    mutable Affine _toWorld;
};

} // namespace lanternook
