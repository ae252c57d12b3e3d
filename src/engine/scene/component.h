#pragma once

#include "engine/core/routine.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace lanternook {

class Component;
class Fields;
class Node;

using ComponentMaker = std::shared_ptr<Component> (*)();
/// From each object of a copied subtree to its copy.
using CloneMap = std::unordered_map<Object*, Object*>;

/// What makes a node something: a picture, a button, a piece of the game's behaviour. Its node owns it. Its constructor
/// has no node yet, so setting up belongs in `OnCreate`; its setters must work before that, on a node never yet active.
class Component : public Object {
public:
    Node& GetNode() const;
    /// Switches the whole node.
    void SetActive(bool active);

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const;

    /// Takes this component, and not its node, out of the scene at the end of the frame.
    void RemoveComponent();

    /// Names the fields that a template sets and a clone copies, and the handlers that a template may bind.
    virtual void Describe(Fields&) {}
    /// A template has set every field. An error thrown here is reported with the template's file and line.
    virtual void OnLoaded() {}

protected:
    /// The routine stops when the node is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Its node has joined the scene or been given another parent, active or not. Comes before any creation callback
    /// that this causes, and before its children's.
    virtual void OnAttached() {}
    /// Once, when the node is first active; inside the call that made it so, and after its children's.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first `OnUpdate`, when everything made along with it has been created.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. Whatever is destroyed along with it is still there.
    virtual void OnDestroy() {}

    // A component that overrides neither is called once, and then costs the frame nothing.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

private:
    friend class Node;
    friend class Scene;

    /// Runs whichever of the creation, enable and disable callbacks are due.
    void CatchUp();
    void TearDown();

    Node* _node = nullptr;
    ComponentMaker _make = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _knowsItRuns = false;
    bool _isStarted = false;
    bool _isScheduled = false;
    bool _isTornDown = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

template <class T>
std::shared_ptr<Component> MakeComponent() {
    return New<T>();
}

} // namespace lanternook
