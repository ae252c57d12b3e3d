/*
 * Moves background patterns and switches images between their day and night looks. The movement
 * component shifts its node a little on each update and wraps it within one tile. The night-mode
 * components share a base that calls `Apply` at creation and again on each night-mode change, so a
 * subclass only says how a look is set.
 */
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/foundation/events/subscriptions.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/levels/events/interface_events.h"

#include <cmath>
#include <numbers>

namespace lanternook {

/// Scrolls a tiled pattern up and to the right for ever, without its node ever straying more than a tile.
class BackgroundMovementScript final : public Component {
public:
    void Describe(Fields& fields) override { fields("backgroundMovementEnabled", _backgroundMovementEnabled); }

private:
    // Measured from the vertical, since the sine goes to x: 36 degrees moves about 0.59 across for
    // every 0.81 up.
    static constexpr float Angle = 36 * std::numbers::pi_v<float> / 180;
    // Far beyond the wrapped position, which stays under 260 on each axis, so the target is never
    // reached and the direction hardly turns.
    static constexpr float TargetDistance = 5000;
    static constexpr float Speed = 45;
    // Must match the distance at which the pattern repeats, or each wrap shows as a jump.
    static constexpr float TileSize = 260;

    void OnUpdate() override {
        if (!_backgroundMovementEnabled)
            return;
        const Vec2 position = GetNode().AnchoredPosition();
        const Vec2 moved = position + (_targetPos - position).Normalized() * (Speed * Time::Delta());
        // Keeps the remainder instead of going back to 0: 261 becomes 1, so no movement is lost at
        // the wrap. Each axis wraps on its own.
        GetNode().SetAnchoredPosition({std::fmod(moved.x, TileSize), std::fmod(moved.y, TileSize)});
    }

    Vec2 _targetPos = Vec2{std::sin(Angle), std::cos(Angle)} * TargetDistance;
    bool _backgroundMovementEnabled = true;
};

/// An image whose look follows the night-mode setting.
class NightModeImage : public Component {
public:
    void Describe(Fields& fields) override { fields("tintedImage", _image); }

protected:
    // Must set the whole look for both values of `isNight`, as it is called on a switch either
    // way.
    virtual void Apply(Image& image, bool isNight) const = 0;

private:
    void OnCreate() override {
        // The event tells only of later changes, so the current setting is applied here first.
        // `_image` must be set by now.
        Refresh();
        _subscriptions.Add<NightModeChangedEvent>(Bind(&NightModeImage::Refresh));
    }
    void OnDestroy() override { _subscriptions.Clear(); }
    // Only a stored 1 means night; any other value gives the day look.
    void Refresh() { Apply(*_image, PlayerPrefsManager::GetNightMode() == 1); }

    Ref<Image> _image;
    Subscriptions _subscriptions;
};

/// Has one colour by day and another in night mode.
class NightModeColor : public NightModeImage {
public:
    void Describe(Fields& fields) override {
        // Without this call the base's image field would be left out.
        NightModeImage::Describe(fields);
        fields("defaultColor", _defaultColor);
        fields("nightModeColor", _nightModeColor);
    }

private:
    void Apply(Image& image, bool isNight) const override { image.SetColor(isNight ? _nightModeColor : _defaultColor); }

    Color _defaultColor;
    Color _nightModeColor;
};

// Adds nothing to its base but a type of its own.
class PawPattern final : public NightModeColor {};

/// Has one sprite by day and another in night mode.
class NightModeSprite final : public NightModeImage {
public:
    void Describe(Fields& fields) override {
        NightModeImage::Describe(fields);
        fields("defaultSprite", _defaultSprite);
        fields("nightModeSprite", _nightModeSprite);
    }

private:
    void Apply(Image& image, bool isNight) const override {
        image.sprite = isNight ? _nightModeSprite : _defaultSprite;
    }

    Sprite _defaultSprite;
    Sprite _nightModeSprite;
};

const ComponentTypes<BackgroundMovementScript, NightModeColor, PawPattern, NightModeSprite> Types;

} // namespace lanternook
