#pragma once

#include "game/levels/picture/picture_zoom.h"

namespace lanternook {

/// Zooms the picture about the point between two fingers. The state is ZOOM until the frame after one of them lifts.
/// The engine plays a mouse's wheel as such a pinch.
class SpritePinchZoom final : public PictureZoom {
public:
    explicit SpritePinchZoom(const BackgroundModuleProperties& properties);

private:
    void ReadInput(float deltaTime) override;
    bool MayPinch(Vec2 first, Vec2 second) const;
    void EndPinch();
    void OnScreenOrientationChanged();

    /// Between the fingers in the last frame, in pixels. None outside a pinch.
    std::optional<float> _previousDistance;
    bool _isEnding = false;
    float _landscapeScaleFactor = 1;
};

/// Zooms by the wheel itself, for a game that does without the pinch: together they would count every turn twice.
class SpriteScrollWheelZoom final : public PictureZoom {
public:
    explicit SpriteScrollWheelZoom(const BackgroundModuleProperties& properties) : PictureZoom(properties) {}

    static float& ZoomSensitivity();

private:
    void ReadInput(float deltaTime) override;
};

} // namespace lanternook
