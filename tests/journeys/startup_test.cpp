/*
 * Checks that a first start and a later restart both reach the Game scene.
 */
#include "journeys/journey.h"

namespace lanternook {
namespace {

TEST_F(Journey, TheLoaderLeadsToTheGameOnAFirstAndALaterStart) {
    Start();
    EXPECT_EQ(See()["scene"], "Loading");
    WaitForScene("Game");

    Restart();
    WaitForScene("Game");
}

} // namespace
} // namespace lanternook
