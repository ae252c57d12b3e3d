#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// Owns every node, and runs their components' callbacks.
class Scene {
public:
    /// At the end of the frame, replaces all but the kept nodes with the template "Scenes/" + `name`. Of several
    /// requests in one frame the last is loaded, once.
    static void Load(std::string name);
    /// Of the scene loaded last.
    static const std::string& Name();
    /// Its children are the top of the scene.
    static Node& Root();

    // The engine's phases, in the order of a frame.
    static void Update();
    static void LateUpdate();
    static void FinishFrame();

private:
    friend class Component;
    friend class Node;
    friend class Prefab;
    struct State;

    static Node& OrRoot(const Ref<Node>& parent) { return parent ? *parent : Root(); }
    template <class Visit>
    static void ForEachRunning(Visit visit);
    static void Schedule(Component& component);
    static void DestroyLater(Node& node);
    static void RemoveLater(Component& component);
    static void Remove(Component& component);
    static void Destroy(const std::vector<Ref<Node>>& nodes);
    static void DestroyAllDue();
    static std::vector<Ref<Node>> UnkeptNodes();
};

} // namespace lanternook
