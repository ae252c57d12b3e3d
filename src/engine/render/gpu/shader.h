#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/texture_store.h"

namespace lanternook {

/// One variant of the only shader. Each does no more than its case needs, since with no GPU every step is paid for in
/// every pixel.
class Shader {
public:
    Shader(bool isDistanceField, bool isMasked);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// `pixelSize` is how many screen pixels one of the target's covers.
    void Use(Vec2 screenSize, float pixelSize) const;
    void SetMask(const DrawList::Mask& mask, const TextureStore::Placement& placement) const;

private:
    void Set(const char* name, Vec2 first, Vec2 second) const;

    unsigned _program;
    int _view = -1;
};

} // namespace lanternook
