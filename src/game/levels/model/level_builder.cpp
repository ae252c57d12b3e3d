/*
 * Turns a level template into scene nodes. BuildLevel instantiates a prefab, and Fill gives its
 * root a LevelInfo and one picture node; cats, parts and obstacles become children of that node,
 * so they pan and zoom with it. The LevelInfo comes first because AddCat counts and lists the cats
 * there. Saved progress plays no part here: InitializeLevelInfo applies it afterwards.
 */
#include "game/levels/model/level_builder.h"

#include "engine/core/strings.h"
#include "engine/scene/prefab.h"
#include "engine/world/collider.h"
#include "game/levels/model/motion_controller.h"

namespace lanternook {
namespace {

// The effects' templates draw above these.
constexpr int PictureOrder = 0;
constexpr int CatOrder = 1;
// Above the cats, so that a moving part can pass in front of one.
constexpr int PartOrder = 2;

SpriteRenderer& AddSprite(Node& parent, std::string name, const Sprite& sprite, Vec2 at, int order) {
    Node& node = Node::Create(std::move(name), parent);
    node.SetLocalPosition(at);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.order = order;
    sprite.Warm();
    return renderer;
}

void AddCat(LevelInfo& info, const LevelTemplate::HiddenCat& hidden) {
    // The count before the increment is the id: the first cat gets 0. catDict and
    // itemsFullRotations must each grow by one entry per cat, in this order, because both are
    // looked up by id.
    const int id = info.totalCatCount++;
    Node& picture = *info.backgroundTransform;
    SpriteRenderer& full = AddSprite(picture, Format("full_{}", id), hidden.full, hidden.fullAt, CatOrder);
    // Never drawn itself, but InitializeLevelInfo takes its sprite for the goal strip.
    full.SetActive(false);

    auto& cat =
        AddSprite(picture, Format("cat_{}", id), hidden.image, hidden.at, CatOrder).GetNode().AddComponent<Cat>();
    cat.Initialize(id, full, info.levelCatType);
    info.catDict.emplace_back(cat);
    info.itemsFullRotations.push_back(hidden.rotation);
}

void AddObstacle(Node& picture, const Rect& box) {
    Node& node = Node::Create("obstacle", picture);
    node.SetLocalPosition(box.Center());
    auto& collider = node.AddComponent<BoxCollider>();
    collider.layer = ObstacleLayer;
    collider.size = box.Size();
}

void Fill(Node& root, const LevelTemplate& level) {
    auto& info = root.AddComponent<LevelInfo>();
    info.isDaily = level.isDaily;
    info.levelCatType = level.levelCatType;
    info.spriteRenderer = AddSprite(root, "picture", level.picture, {}, PictureOrder);
    Node& picture = info.spriteRenderer->GetNode();
    info.backgroundTransform = picture;

    for (const LevelTemplate::HiddenCat& cat : level.cats)
        AddCat(info, cat);
    for (const LevelTemplate::Part& part : level.parts)
        AddSprite(picture, part.name, part.image, part.at, PartOrder);
    for (const Rect& box : level.obstacles)
        AddObstacle(picture, box);
    // Added after the parts, since its OnCreate walks the picture's children. A level without
    // parts gets none, and InitializeLevelInfo then does not class it as a Motion level.
    if (!level.parts.empty())
        root.AddComponent<MotionController>();
}

} // namespace

LevelInfo& BuildLevel(const LevelTemplate& level) {
    return Prefab(level.name, [&level](Node& root) { Fill(root, level); }).Instantiate<LevelInfo>(nullptr);
}

} // namespace lanternook
