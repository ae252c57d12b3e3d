#pragma once

#include "engine/scene/node.h"

namespace lanternook {

/// Makes everything at and below its node part of the interface, drawn over the world. A root canvas (one with no other
/// above it) fits its node to the screen before any creation callback below it runs. A nested one changes nothing until
/// it overrides the order; then it also escapes the masks above it, and takes taps only with a `Raycaster`.
class Canvas : public Component {
public:
    bool IsRoot() const;

    void Describe(Fields& fields) override;

    /// Whether a nested canvas uses its own order. A root canvas always does.
    bool overrideOrder = false;
    /// Higher draws later and is tapped first, across all canvases; ties go by hierarchy.
    int order = 0;
    /// Of a root canvas. Without it a unit is one pixel.
    bool scaleWithScreen = true;

private:
    void OnAttached() override { FitToScreen(); }
    void OnCreate() override { FitToScreen(); }
    void FitToScreen();
};

/// Beside a nested canvas that overrides the order: lets what is on it take taps.
class Raycaster : public Component {};

/// Fades, locks or lets taps through everything at and below its node. Groups inside groups multiply.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    Tween FadeTo(float alpha, float duration);

    /// Whether no group at or above the node locks it.
    static bool AllowsInteraction(const Node& node);

    void Describe(Fields& fields) override;

    /// Locked buttons do nothing, but still block taps.
    bool interactable = true;
    /// Without it taps pass through the whole group.
    bool blocksTaps = true;

private:
    float _alpha = 1;
};

} // namespace lanternook
