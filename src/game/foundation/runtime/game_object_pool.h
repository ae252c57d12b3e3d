#pragma once

#include "engine/scene/prefab.h"
#include "game/foundation/util/object_pool.h"

namespace lanternook {

struct GameObjectPoolProperties {
    int initialCapacity = 0;
    Ref<Node> parent;
    bool createInactive = false;
};

/// A pool of scene objects made from one template, whose root carries a `T`. It never destroys them: they go with their
/// parent or with the scene.
template <class T>
class GameObjectPool final : public Pool<Ref<T>> {
public:
    void Initialize(Prefab prefab, const GameObjectPoolProperties& properties) {
        _prefab = std::move(prefab);
        _properties = properties;
        this->Grow(properties.initialCapacity);
    }

private:
    Ref<T> CreateObject() override {
        T& object = _prefab.Instantiate<T>(_properties.parent);
        object.SetActive(!_properties.createInactive);
        return object;
    }

    std::string ReturnedTwiceMessage(const Ref<T>& object) const override {
        return "GameObject Pool: Same object returned more than once: " + object->GetNode().name;
    }

    Prefab _prefab;
    GameObjectPoolProperties _properties;
};

} // namespace lanternook
