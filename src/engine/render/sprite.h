#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string_view>

namespace lanternook {

class Texture;

/// A picture, or a piece of an atlas. It is a cheap value that may be empty, and knows its size without decoding
/// anything: pixels are decoded when it is first drawn, and freed with the last copy.
struct Sprite {
    /// One of the game's own sprites, such as "kit/ribbon_red". Throws `ContentError` for an unknown name.
    static Sprite Named(std::string_view name);
    /// The whole of a texture.
    static Sprite Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    /// Says that it will soon be drawn, so that a window can have it ready. Costs nothing where there is no window.
    void Warm() const;

    /// In world units.
    Vec2 Size() const { return pixels.Size() / pixelsPerUnit; }

    explicit operator bool() const { return texture != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    std::shared_ptr<Texture> texture;
    /// Where it lies in the texture, from the top left.
    Rect pixels;
    /// The nine-slice borders, in pixels.
    Insets slice;
    float pixelsPerUnit = 100;
};

} // namespace lanternook
