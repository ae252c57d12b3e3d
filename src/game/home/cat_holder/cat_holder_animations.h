#pragma once

#include "game/foundation/widgets/animation.h"
#include "game/home/cat_holder/cat_holder_view.h"
#include "game/levels/sections/section.h"

namespace lanternook {

/// The player's next level as this section counts. Each range counts on its own: a player who has left it must still
/// see its last section filled.
int LevelReachedIn(const Section& section);

/// A motion of the cat holder. Its timeline ends with the holder.
class CatHolderAnimation : public IAnimation {
public:
    explicit CatHolderAnimation(CatHolderView view) : _view(std::move(view)) {}

    /// Stops it where it is.
    void Kill() const { _timeline.Kill(); }

protected:
    Sequence StartTimeline();

    CatHolderView _view;

private:
    TweenHandle _timeline;
};

class CatHolderOpeningAnimation final : public CatHolderAnimation {
public:
    using CatHolderAnimation::CatHolderAnimation;

    void Prepare() override { _view.SetOpen(false); }
    void Animate() override;
};

class CatHolderClosingAnimation final : public CatHolderAnimation {
public:
    using CatHolderAnimation::CatHolderAnimation;

    void Animate() override;
};

/// Grows the ring by the level just won. The stored level must already have advanced.
class CatHolderProgressAnimation final : public CatHolderAnimation {
public:
    CatHolderProgressAnimation(CatHolderView view, const Section& section);

    void Prepare() override;
    void Animate() override;

private:
    void ShowNewCount();

    int _levelsDone;
    int _levelCount;
};

/// Sinks the old cat and raises the next one under its own name. The caller swaps the picture while it is out of sight.
class CatHolderSectionChangeAnimation final : public CatHolderAnimation {
public:
    struct NewCat {
        Vec2 position;
        std::string name;
        int levelCount = 0;
    };

    CatHolderSectionChangeAnimation(CatHolderView view, NewCat newCat, Action catSpriteChangeAction);

    void Prepare() override;
    void Animate() override;

private:
    void EmptyRing();
    void ShowNewTexts();

    NewCat _newCat;
    Action _catSpriteChangeAction;
};

} // namespace lanternook
