#pragma once

#include "engine/scene/component.h"

namespace lanternook {

class BannerAreaObject;
class CoroutineManager;
class GameLoop;
class MonoObjectCreator;

/// The composition root: builds and registers every service, once. Whatever subscribes to an event does so here, so the
/// order of these steps is the order in which handlers run.
class ServiceLocatorInitializer final : public Component {
public:
    void Initialize();
    void Describe(Fields& fields) override;

private:
    Ref<MonoObjectCreator> _gameObjectCreator;
    Ref<GameLoop> _gameLoop;
    Ref<CoroutineManager> _coroutineManager;
    Ref<BannerAreaObject> _bannerAreaObject;
};

} // namespace lanternook
