#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/levels/modules/module_properties.h"

namespace lanternook {

/// Fills the goal strip for each normal level, and sends every found cat to it.
class GlimmerlyTopController final : public Object {
public:
    explicit GlimmerlyTopController(const GameLogicModuleProperties& properties);
    void Destruct() { _subscriptions.Clear(); }

private:
    Ref<GoalScrollView> _strip;
    Subscriptions _subscriptions;
};

} // namespace lanternook
