#include "engine/scene/fields.h"
#include "game/foundation/runtime/coroutine_manager.h"
#include "game/foundation/runtime/mono_object_creator.h"

namespace lanternook {
namespace {

/// Keeps its node, and the services on it, when the loading scene gives way to the game.
class DontDestroyOnLoad final : public Component {
    void OnStart() override { GetNode().KeepAcrossScenes(); }
};

const ComponentTypes<CoroutineManager, MonoObjectCreator, DontDestroyOnLoad> Types;

} // namespace
} // namespace lanternook
