#pragma once

#include "engine/scene/component.h"

namespace lanternook {

/// Shows the button that tours the picture only where the tour is on offer.
class BackgroundScanButton final : public Component {
public:
    void Initialize();
};

} // namespace lanternook
