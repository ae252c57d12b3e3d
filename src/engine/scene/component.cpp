/*
 * Keeps a component's callbacks in step with its enabled flag and its node's activity. CatchUp
 * compares what the component was last told with what is true now and calls what is due;
 * SetEnabled and TearDown both go through it.
 */
#include "engine/scene/component.h"

#include "engine/core/console.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace lanternook {

Node& Component::GetNode() const {
    if (!_node)
        throw std::logic_error(TypeName(typeid(*this)) + " is on no node");
    return *_node;
}

void Component::SetActive(bool active) {
    GetNode().SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    CatchUp();
}

bool Component::IsRunning() const {
    return _isEnabled && _node && _node->IsActiveInHierarchy();
}

void Component::RemoveComponent() {
    Scene::RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    const RoutineHandle handle = std::move(routine).Start();
    std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    _routines.push_back(handle);
    // On an inactive node the routine is started and then stopped at once.
    if (!GetNode().IsActiveInHierarchy())
        StopRoutines();
    return handle;
}

void Component::StopRoutines() {
    // The list is emptied first, so stopping a routine cannot disturb the loop by changing it.
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::CatchUp() {
    if (!_node || _isTornDown)
        return;
    if (!_node->IsActiveInHierarchy())
        StopRoutines();
    else if (!std::exchange(_isCreated, true))
        Guard([this] { OnCreate(); });

    // The flag changes before the callback, so a SetEnabled from inside one compares against the
    // new state.
    if (std::exchange(_knowsItRuns, IsRunning()) == IsRunning())
        return;
    if (_knowsItRuns) {
        Scene::Schedule(*this);
        Guard([this] { OnEnable(); });
    } else {
        Guard([this] { OnDisable(); });
    }
}

void Component::TearDown() {
    // Disabling first puts OnDisable before OnDestroy.
    SetEnabled(false);
    StopRoutines();
    if (!std::exchange(_isTornDown, true) && _isCreated)
        Guard([this] { OnDestroy(); });
}

} // namespace lanternook
