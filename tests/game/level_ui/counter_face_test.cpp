/*
 * Watches the cat face on the goal counter and counts its blinks as its look changes. The fixture
 * clones just that icon out of the game scene, and Blinks steps frame by frame while comparing the
 * shown sprite with the closed-eyes one.
 */
#include "engine/scene/prefab.h"
#include "game/level_ui/widgets/cat_faces.h"
#include "support/interface_test.h"

namespace lanternook {
namespace {

class CounterFace : public InterfaceTest {
protected:
    CounterFace() {
        Prefab::Named("Scenes/Game").Build()->Find("inGameCatGoalFaceIcon")->Clone(canvas);
        image = canvas->Find("inGameCatGoalFaceIcon")->GetComponent<Image>();
        face = image->GetNode().GetComponent<CatCounterFaceController>();
    }

    /// How often the eyes close in that time.
    int Blinks(float seconds) const {
        const Sprite closed = Sprite::Named("hud/face_closed");
        int blinks = 0;
        for (float waited = 0; waited < seconds; waited += FrameTime) {
            const bool wasClosed = image->sprite == closed;
            Frame();
            // Only the change from open to closed counts, so a blink lasting several frames is
            // counted once.
            blinks += !wasClosed && image->sprite == closed;
        }
        return blinks;
    }

    Ref<Image> image;
    Ref<CatCounterFaceController> face;
};

TEST_F(CounterFace, AGoalStripCatBlinksInOneLoopUntilAnotherLookTakesOver) {
    using enum CatFaceType;
    face->SetFaceProperties(GLIMMERLY);
    Wait(0.5f);
    // Setting the same look again must not start a second loop beside the first, which would
    // double the blinks. With one loop a third blink comes after 12 seconds at the earliest.
    face->SetFaceProperties(GLIMMERLY);
    // Every four or five seconds, for a quarter of a second.
    EXPECT_EQ(Blinks(11), 2);

    face->SetFaceProperties(NONE);
    // The count starts at an arbitrary point of the running loop, so 11 seconds can hold more than
    // two blinks.
    EXPECT_GE(Blinks(11), 2) << "a look it has no face for changes nothing";

    face->SetFaceProperties(HARD_LEVEL);
    // A look without blinking has to stop the loop, or the next blink would replace its sprite.
    EXPECT_EQ(Blinks(11), 0);
    EXPECT_EQ(image->sprite, Sprite::Named("hud/face_hard"));
}

} // namespace
} // namespace lanternook
