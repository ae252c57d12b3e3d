/*
 * Runs the components of the scene and replaces its contents, with one global State behind it all.
 * Update starts components and then updates them, LateUpdate makes the late calls and thins out
 * the schedule, and FinishFrame carries out what was put off. Load, DestroyLater and RemoveLater
 * only make a note in the State, so that callbacks can ask for them while the tree is being
 * walked.
 */
#include "engine/scene/scene.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/scene/prefab.h"

namespace lanternook {

struct Scene::State {
    // The root has no parent to take its activity from, so it is switched on by hand.
    State() { root->_isActiveInHierarchy = true; }

    std::shared_ptr<Node> root = New<Node>("");
    std::string name;
    std::optional<std::string> nextName;
    /// Running components that are yet to start or that want a call every frame.
    std::vector<Ref<Component>> scheduled;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

void Scene::Load(std::string name) {
    Global<State>().nextName = std::move(name);
}

const std::string& Scene::Name() {
    return Global<State>().name;
}

Node& Scene::Root() {
    return *Global<State>().root;
}

void Scene::Schedule(Component& component) {
    if (!std::exchange(component._isScheduled, true))
        Global<State>().scheduled.emplace_back(component);
}

// By index, because a callback may bring more components to life.
template <class Visit>
void Scene::ForEachRunning(Visit visit) {
    const auto& scheduled = Global<State>().scheduled;
    for (std::size_t i = 0; i < scheduled.size(); ++i)
        if (Component* const component = scheduled[i].Get(); component && component->IsRunning())
            Guard([&] { visit(*component); });
}

void Scene::Update() {
    ForEachRunning([](Component& component) {
        if (!std::exchange(component._isStarted, true))
            component.OnStart();
    });
    // A second pass, so that the waiting components have started before the first update runs. One
    // scheduled during this pass is not started yet and gets no update in it.
    ForEachRunning([](Component& component) {
        if (component._isStarted && component._wantsUpdate)
            component.OnUpdate();
    });
}

void Scene::LateUpdate() {
    ForEachRunning([](Component& component) {
        if (component._isStarted && component._wantsLateUpdate)
            component.OnLateUpdate();
    });
    std::erase_if(Global<State>().scheduled, [](const Ref<Component>& handle) {
        Component* const component = handle.Get();
        // The flag must agree with the list, or Schedule would refuse a component that has left
        // it.
        if (component)
            component->_isScheduled =
                component->IsRunning() && (component->_wantsUpdate || component->_wantsLateUpdate);
        return !component || !component->_isScheduled;
    });
}

void Scene::FinishFrame() {
    DestroyAllDue();
    State& scene = Global<State>();
    if (!scene.nextName)
        return;

    // Asked again after each round, because a dying component may put new nodes at the top.
    for (auto nodes = UnkeptNodes(); !nodes.empty(); nodes = UnkeptNodes())
        Destroy(nodes);
    // Taken only now, so a Load by a dying component still counts. It is cleared before the new
    // scene is built, so a Load from there waits for the next call. The name is set first for
    // callbacks that read it.
    scene.name = *std::exchange(scene.nextName, std::nullopt);
    Guard([&] { Prefab::Named("Scenes/" + scene.name).Instantiate(nullptr); });
    DestroyAllDue();
}

void Scene::DestroyLater(Node& node) {
    Global<State>().doomedNodes.emplace_back(node);
}

void Scene::RemoveLater(Component& component) {
    Global<State>().doomedComponents.emplace_back(component);
}

void Scene::DestroyAllDue() {
    State& scene = Global<State>();
    while (!scene.doomedNodes.empty() || !scene.doomedComponents.empty()) {
        // The batch is taken out of the State before it is walked, so callbacks can add to a fresh
        // list, which the loop then picks up.
        for (const Ref<Component>& component : std::exchange(scene.doomedComponents, {}))
            if (component)
                Remove(*component);
        Destroy(std::exchange(scene.doomedNodes, {}));
    }
}

void Scene::Remove(Component& component) {
    // Runs while the component still has its node. The link is cut before the erase, which may
    // free the component.
    component.TearDown();
    component.Expire();
    auto& components = std::exchange(component._node, nullptr)->_components;
    components.erase(std::ranges::find(components, &component, &std::shared_ptr<Component>::get));
}

// Every callback runs before anything expires, so that what dies together can still talk while it does.
void Scene::Destroy(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (node) {
            // MarkActivity heeds this flag, so a callback that calls SetActive(true) cannot bring
            // the node back.
            node->_isDying = true;
            node->RefreshActivity();
        }
    }
    for (const Ref<Node>& node : nodes) {
        std::vector<Ref<Component>> components;
        if (node)
            node->CollectComponents(components);
        // Owners go first, and may still move a part of theirs to safety.
        for (auto component = components.rbegin(); component != components.rend(); ++component)
            if ((*component)->GetNode().IsAtOrBelow(*node))
                (*component)->TearDown();
    }
    // The pointer that Detach returns lives to the end of the statement, so the subtree expires
    // before it is let go.
    for (const Ref<Node>& node : nodes)
        if (node)
            node->Detach()->ExpireTree();
}

std::vector<Ref<Node>> Scene::UnkeptNodes() {
    std::vector<Ref<Node>> nodes = Root().Children();
    std::erase_if(nodes, [](const Ref<Node>& node) { return node->_isKept; });
    return nodes;
}

} // namespace lanternook
