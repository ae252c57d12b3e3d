#pragma once

#include "game/foundation/runtime/game_object_pool.h"

namespace lanternook {

/// The copies of one short effect, for one game run. A `T` has `Play(..., onComplete)`, and `Reset()` to put it back as
/// it was made.
template <class T>
class EffectPool final : public Object {
public:
    EffectPool(const Prefab& prefab, const Ref<Node>& parent) : _holder(Node::Create("pool", parent)) {
        _pool.Initialize(prefab, {.initialCapacity = 1, .parent = _holder, .createInactive = true});
    }

    void Play(auto&& where) {
        const Ref<T> effect = _playing.emplace_back(_pool.GetObject());
        effect->SetActive(true);
        effect->Play(where, Bind(&EffectPool::TakeBack, effect));
    }

    void TakeAllBack() {
        while (!_playing.empty())
            TakeBack(_playing.back());
    }

    void Destroy() {
        TakeAllBack();
        if (_holder)
            _holder->Destroy();
    }

private:
    void TakeBack(Ref<T> effect) {
        std::erase(_playing, effect);
        if (!effect)
            return;
        KillTweens(effect);
        effect->Reset();
        effect->SetActive(false);
        effect->GetNode().SetParent(_holder, false);
        _pool.ReturnObject(effect);
    }

    Ref<Node> _holder;
    GameObjectPool<T> _pool;
    std::vector<Ref<T>> _playing;
};

} // namespace lanternook
