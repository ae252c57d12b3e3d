/*
 * Checks the feedback a level gives while it is played: praise for finds, the night colours and
 * the weather over the picture. Each test sets preferences, content or tuning first, adds the
 * object under test and then calls Create, which builds the level from them. From there events on
 * the global bus drive the level, and the test reads recorded events, sprite colours or child
 * nodes.
 */
#include "game/foundation/constants.h"
#include "game/levels/events/interface_events.h"
#include "game/levels/feedback/cat_found_congratulation_controller.h"
#include "game/levels/feedback/level_theme_particle_controller.h"
#include "game/levels/feedback/theme_manager.h"
#include "game/levels/sections/section_manager.h"
#include "support/level_test.h"

namespace lanternook {
namespace {

using FindFeedback = LevelTest;

TEST_F(FindFeedback, FiveFindsInARowArePraisedAndSoIsTheLastCat) {
    struct Case {
        int level;
        /// The cats whose finds are praised, when a miss follows the fourth find.
        std::vector<int> praised;
    };
    // Ten cats, ids 0 to 9, leave room for two full runs of five.
    while (content.cats.size() < 10)
        AddCat({float(content.cats.size()), 12});
    // On the first two levels a miss does not break the run.
    for (const auto& [playerLevel, praised] : {Case{12, {8, 9}}, Case{2, {4, 9}}}) {
        const auto praise = Record<CatFoundCongratulationEvent>();
        Prefs::SetLevel(playerLevel);
        auto& controller = Add<CatFoundCongratulationController>();
        Create();
        for (int id = 0; id < 10; ++id) {
            // The miss falls between cats 3 and 4. At level 12 the run starts again, so cats 4 to
            // 8 make five and cat 8 is praised; at level 2 cats 0 to 4 make five and cat 4 is. Cat
            // 9 is praised in both cases.
            if (id == 4)
                GlobalBus().Fire<WrongMoveEvent>({});
            Find(id);
            // Raised after Find returns, so while cat 9 is being found this line has run just nine
            // times.
            ++level->catFoundCount;
        }

        std::vector<int> praisedIds;
        for (const CatFoundCongratulationEventParameter& words : *praise) {
            praisedIds.push_back(words.targetCat->GetCollectItemId());
            // The words may tilt to either side, hence the absolute value.
            EXPECT_GE(std::abs(words.rotation), 4);
            EXPECT_LE(std::abs(words.rotation), 8);
        }
        EXPECT_EQ(praisedIds, praised) << "at level " << playerLevel;
        ASSERT_FALSE(praise->empty());
        EXPECT_EQ(praise->back().stringKey, "levelEndCatKey");
        EXPECT_NE(praise->front().stringKey, "levelEndCatKey");
        // Ends this round's controller before the next round adds another to the same fixture.
        controller.Destruct();
    }
}

TEST_F(FindFeedback, NightModeRecoloursTheLevelAtOnceAndKeepsFoundCatsLookingFound) {
    content.levelCatType = LevelCatType::NORMAL;
    const auto theme = New<ThemeManager>(Ref<Graphic>{});
    Create();
    TheCat(0).CatFound();

    struct Case {
        int nightMode;
        Color picture;
        Color hiding;
        Color found;
    };
    const Color night = Constants::NIGHTMODE_BG_COLOR;
    // Day comes second, so the test also proves that the night colours are taken back.
    for (const auto& [nightMode, picture, hiding, found] :
         {Case{1, night, night, Constants::NIGHTMODE_FOUNDCAT_COLOR},
          Case{0, Constants::DAYMODE_BG_COLOR, Color::Hex(0xffffff), Color::Hex(0xffbb64)}}) {
        Prefs::SetNightMode(nightMode);
        GlobalBus().Fire<NightModeChangedEvent>();
        EXPECT_EQ(level->spriteRenderer->GetColor(), picture);
        EXPECT_EQ(Camera::Main().backgroundColor, picture);
        EXPECT_EQ(TheCat(1).catSpriteRenderer->GetColor(), hiding);
        // The picture, camera and hiding cat are read before any time passes; the found cat's
        // colour is read only after this wait.
        Wait(0.3f);
        EXPECT_EQ(TheCat(0).catSpriteRenderer->GetColor(), found) << "night mode " << nightMode;
    }
    theme->Destruct();
}

TEST_F(FindFeedback, ALevelCanHaveSeveralKindsOfWeather) {
    const std::string id = std::to_string(SectionManager::GetLevelId(Prefs::GetLevel()));
    // With level id 32 the three lists are "3,,32", "320" and "32": an empty item does no harm,
    // and an id that merely begins with 32 is no match.
    Tuning().SnowParticleParameter = "3,," + id;
    Tuning().RainParticleParameter = id + "0";
    Tuning().LeavesParticleParameter = id;
    GameLogicMonoProperties& scene = *properties.gameLogicMonoProperties;
    scene.snowParticleObject = Prefab::Named("Prefabs/Level/Snow");
    scene.rainParticleObject = Prefab::Named("Prefabs/Level/Rain");
    scene.leavesParticleObject = Prefab::Named("Prefabs/Level/Leaves");
    Add<LevelThemeParticleController>();
    Create();

    Node& picture = *level->backgroundTransform;
    EXPECT_TRUE(picture.Find("snow"));
    EXPECT_FALSE(picture.Find("rain")) << "only a whole item counts";
    EXPECT_TRUE(picture.Find("leaves"));
}

} // namespace
} // namespace lanternook
