#pragma once

#include "engine/world/sprite_renderer.h"

namespace lanternook {

enum class LevelCatType;

/// One hidden cat of a picture, on the node that draws it. It is never found and hinted at once.
class Cat final : public Component {
public:
    /// The picture must still stand where it was created, so that the world's space and its own are one.
    void Initialize(int catId, SpriteRenderer& fullSprite, LevelCatType levelCatType);
    /// Fits the click area around the cat where the picture stands now. `Initialize` does it once.
    void InitializeClickArea();
    void SetCatType(LevelCatType levelCatType) { _levelCatType = levelCatType; }
    /// Takes the flags of a saved level, and shows nothing of them.
    void Restore(bool isFound, bool isHinted);

    int GetCollectItemId() const { return _catId; }
    bool IsFound() const { return _isFound; }
    bool IsCatHinted() const { return _isHinted; }
    /// False for a cat that the level leaves out, and for one that has faded away.
    bool IsShown() const { return GetNode().IsActive(); }
    /// Still in the picture to be found.
    bool IsHiding() const { return IsShown() && !_isFound; }
    bool IsCatSeenByCamera() const;
    bool IsCatSeenByCameraForAllBounds() const;

    /// Tints it, or fades it away in a level of that type.
    void CatFound();
    /// Fades it away, whatever the level's type.
    void DailyCatFound();
    void CatFoundWithoutAnimation() { Restore(true, false); }
    /// Shakes a cat that stays in the picture.
    void CatFoundAgain();

    void CatHinted(Node& marker);
    void CloseCatHintObject();

    void DrawClickArea();
    /// How much wider and taller the click area is than the cat; a small cat gets more. The area is that deep, too.
    float ClickAreaMargin() const;

    /// The cat as the picture shows it, with whatever stands in front cut away.
    Ref<SpriteRenderer> catSpriteRenderer;
    /// The whole cat, in its place in the picture but not drawn.
    Ref<SpriteRenderer> fullSpriteRenderer;
    Ref<Node> hintObject;

    // These three are in the picture's own space, however it is panned and zoomed.
    Vec2 catPosition;
    Rect clickArea;
    float area = 0;

private:
    int _catId = 0;
    bool _isFound = false;
    bool _isHinted = false;
    LevelCatType _levelCatType{};
    Ref<SpriteRenderer> _clickAreaIndicator;
    TweenHandle _shake;
};

} // namespace lanternook
