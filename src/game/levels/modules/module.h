#pragma once

#include "engine/core/object.h"

namespace lanternook {

/// One of the pieces that a game run is assembled from. Its constructor only keeps its properties: the work begins in
/// `Initialize`, when its owner already holds it.
class IModule : public Object {
public:
    /// Subscribes, and builds the module's content.
    virtual void Initialize() = 0;
    /// Undoes all of that. It may be called from inside one of the module's own handlers.
    virtual void Destruct() = 0;
};

} // namespace lanternook
