#pragma once

#include "game/foundation/events/subscriptions.h"
#include "game/levels/model/level_info.h"

namespace lanternook {

/// Gives the camera, the level end's background, the picture and its cats the colours of day or night: when a level is
/// created, and whenever the setting changes.
class ThemeManager final : public Object {
public:
    explicit ThemeManager(Ref<Graphic> levelEndBackground);
    void Destruct() { _subscriptions.Clear(); }

private:
    void SetNightMode() const;

    Ref<Graphic> _levelEndBackground;
    Ref<LevelInfo> _levelInfo;
    Subscriptions _subscriptions;
};

} // namespace lanternook
