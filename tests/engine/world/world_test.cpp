/*
 * Checks the camera, sprites, box colliders and particles through small scenes, comparing world
 * units, screen pixels and drawn vertices. The name "." finds the root of what Show built.
 */
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particles.h"
#include "engine/world/sprite_renderer.h"
#include "support/widget_test.h"

namespace lanternook {
namespace {

using World = WidgetTest;

TEST_F(World, TheCameraFitsItsSizeToTheViewportAndClipsToIt) {
    Camera& camera = Camera::Main();
    camera.viewport = {{0, 0.5f}, {1, 1}};
    // The viewport is the upper half of a 1290 by 2796 screen, 1398 pixels for 20 world units.
    // World 0 is therefore at pixel 2097, and pixel 0 lies 2097 / 69.9 = 30 units below it.
    EXPECT_THAT(camera.WorldToScreen({0, 10}), IsAt(645, 2796));
    EXPECT_THAT(camera.ScreenToWorld({645, 0}), IsAt(0, -30));

    Show(R"(<SpriteRenderer sprite="kit/white" scale="1000"/>)");
    EXPECT_EQ(Drawing().Runs()[0].bounds, camera.PixelRect());
    The(".").Hide();
    EXPECT_THAT(The<SpriteRenderer>(".").Bounds().Size(), IsAt(160, 160));
}

TEST_F(World, AColliderTurnsWithItsNodeAndAnswersOnlyForItsLayer) {
    Show(R"(<BoxCollider layer="Obstacle" size="4,1" rotation="90" scale="2"/>)");
    // Scaled to 8 by 2 and turned upright, the box reaches 4 units up and 1 unit sideways.
    EXPECT_TRUE(BoxCollider::At({0, 3.9f}, "Obstacle"));
    EXPECT_FALSE(BoxCollider::At({1.1f, 0}, "Obstacle"));
    EXPECT_FALSE(BoxCollider::At({}, "Water"));
    The(".").Destroy();
    Frame();
    EXPECT_FALSE(BoxCollider::At({}, "Obstacle"));
}

TEST_F(World, ParticlesPlayAsAFamilyAndLeaveTheGamesRandomNumbersAlone) {
    Show(R"(<ParticleSystem>
              <ParticleSystem name="burst" sprites="particles/star" burst="5" speed="1,2" playOnEnable="false"/>
              <ParticleSystem name="snow" sprites="particles/dot" rate="10" lifetime="2" loop="true" prewarm="true"/>
            </ParticleSystem>)");
    // A copy of the shared generator; the two give the same next bits at the end only if no
    // particle drew from the shared one.
    Random untouched = Random::Shared();
    auto& family = The<ParticleSystem>(".");
    Frame();
    // Prewarming starts the snow in its steady state, 10 a second living 2 seconds each.
    EXPECT_EQ(The<ParticleSystem>("snow").ParticleCount(), 20);
    EXPECT_EQ(The<ParticleSystem>("burst").ParticleCount(), 0);

    family.Play();
    Wait(0.5f);
    // 20 flakes and the burst of 5, each drawn as two triangles of three vertices.
    EXPECT_EQ(Drawing().Vertices().size(), 25 * 6);

    family.Stop();
    // Stopping ends emission only; the family counts as playing until its last particle has died.
    EXPECT_TRUE(family.IsPlaying());
    Wait(2.1f);
    EXPECT_FALSE(family.IsPlaying());
    EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

} // namespace
} // namespace lanternook
