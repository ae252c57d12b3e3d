#pragma once

#include "game/foundation/runtime/game_object_pool.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/widgets/animation.h"
#include "game/foundation/widgets/zorla_text.h"

namespace lanternook {

class CanvasGroup;

enum class ToastMessageTargetDirection { DOWN, UP };

/// A short message that pops up, drifts and fades.
class ToastMessage final : public Component, public IPoolable {
public:
    void Initialize(Action onComplete, Vec2 start, ToastMessageTargetDirection direction);
    void Animate(std::string message);
    void Reset() override {}
    void Describe(Fields& fields) override;

    Ref<CanvasGroup> toastPlate;
    Ref<ZorlaTMPText> toastMessageTMPText;
    Vec2 startPosition;
    ToastMessageTargetDirection toastMessageTargetDirection = ToastMessageTargetDirection::UP;

private:
    std::shared_ptr<IAnimation> _animation;
    Action _onCompleteAction;
};

/// Shows toasts, several at once if need be, but only one of each text at a time.
class ToastMessageController final : public Object {
public:
    ToastMessageController();

    /// It starts beside `target`'s local position, or near the top of the screen when there is none. While a toast of
    /// the same text is on the screen, that one stands for it. `onShown` runs once the toast has been shown its whole
    /// time, and never when the toast goes with its scene before that.
    void ShowToastMessage(const Ref<Node>& parent, std::string message, const Ref<Node>& target,
                          ToastMessageTargetDirection direction, Action onShown = nullptr);

private:
    struct Showing {
        Ref<ToastMessage> toast;
        std::string message;
        std::vector<Action> onShown;
    };

    void Finish(const Ref<ToastMessage>& toast);

    GameObjectPool<ToastMessage> _toastMessagePool;
    std::vector<Showing> _showing;
};

} // namespace lanternook
