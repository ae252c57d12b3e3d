#pragma once

#include "engine/tween/tween.h"

namespace lanternook {

/// A piece of interface motion that its owner builds once and runs as often as it likes.
class IAnimation : public Object {
public:
    /// Puts what it moves into the start state.
    virtual void Prepare() {}
    /// Starts it and returns at once. An endless animation never completes.
    virtual void Animate() = 0;
    void OnComplete(Action action) { _onComplete = std::move(action); }

    /// The three above in their usual order.
    void Play(Action onComplete = nullptr) {
        Prepare();
        OnComplete(std::move(onComplete));
        Animate();
    }

protected:
    /// Hand it to the tween, as in `.Then(_onComplete)`, which keeps the action's object alive until then.
    Action _onComplete;
};

} // namespace lanternook
