/*
 * Builds the reward track bar in the style of each feature that uses it and checks its layout, the
 * look of its milestones, claiming and the reward balloons. The fixture writes one small screen
 * per style into a temporary content folder, and Make turns a style into a live view. Show then
 * feeds the view a parsed track and a progress and runs one frame, after which the tests read the
 * marker nodes by name.
 */
#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/storage/temporary_folder.h"
#include "game/home/rewards/track/reward_track_view.h"
#include "support/interface_test.h"

#include <fstream>

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// The same borrowed content folder serves all four styles. Only the screens are copied, since only
// they gain files.
class RewardTrackViewTest : public InterfaceTest {
protected:
    RewardTrackViewTest() {
        for (const char* const borrowed : {"audio", "fonts", "sprites", "text"})
            create_directory_symlink(absolute(Content::Path(borrowed)), _folder.Path() / borrowed);
        copy(Content::Path("screens"), _folder.Path() / "screens", std::filesystem::copy_options::recursive);
        // Each file is named after its style, which is why Make can use the style as the prefab
        // name.
        for (const char* const style : {"collectionTrack", "dailyTrack", "eventTrack", "cupsFailTrack"})
            std::ofstream(_folder.Path() / Format("screens/{}.xml", style))
                << Format(R"(<RewardTrackBar style="{}"/>)", style);
        Content::SetFolder(_folder.Path());
    }

    RewardTrackView& Make(std::string_view style) const {
        return Prefab::Named(style).Instantiate<RewardTrackView>(canvas);
    }

    /// The first milestone is claimed.
    static void Show(RewardTrackView& view, std::string_view track, int progress) {
        // The track text must be valid, because the parse result is dereferenced unchecked. The
        // claimed test stays fixed at milestone 0, whatever the player claims later.
        view.Show({*RewardTrack::Parse(track), progress, Unbound([](int milestone) { return milestone == 0; })});
        Frame();
    }

    static Node& Part(const RewardTrackView& view, int milestone, std::string_view name) {
        return *view.Marker(milestone).GetNode().Find(name);
    }

    // Collects the active looks of all milestones in order. A milestone that shows two looks, or
    // none, changes the length of the list, so comparing the list also proves that the looks
    // exclude each other.
    static std::vector<std::string> Looks(const RewardTrackView& view) {
        std::vector<std::string> looks;
        for (int milestone = 0; milestone < view.ShownTrack().Count(); ++milestone)
            for (const char* look : {"bottomProgressHolder", "bottomClaimHolder", "tickObject", "failObject"})
                if (Part(view, milestone, look).IsActive())
                    looks.emplace_back(look);
        return looks;
    }

private:
    TemporaryFolder _folder;
};

// Markers stand at their style's own places, and the fill runs in proportion between two of them.
// In the daily case progress 10 is 3/14 of the way from 7 to 21: 3/14 of the 347.7 between the
// markers is 74.5, and 268.8 + 74.5 - 20 gives 323.3. Progress 60 lies beyond the collection
// track's last threshold of 50 and fills to 830.
TEST_F(RewardTrackViewTest, EachFeatureLaysItsTrackOutToItsOwnMeasures) {
    const struct {
        const char* style;
        const char* track;
        int progress;
        float fill;
        std::vector<float> markers;
    } cases[] = {
        {"collectionTrack", "10-L|30,30-H|3,50-H|5+L|30", 30, 516, {242, 556, 935}},
        {"collectionTrack", "10-L|30,30-H|3,50-H|5+L|30", 60, 830, {242, 556, 935}},
        {"dailyTrack", "7-L|30,21-H|3,30-H|5+L|30", 10, 323.3f, {268.8f, 616.5f, 925}},
        {"eventTrack", "15-H|1,50-H|3,80-EC|1", 40, 475, {245, 595, 920}},
        {"cupsFailTrack", "2-H|1,6-H|3,10-R|15+H|10", 6, 462, {224, 502, 845}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.style);
        RewardTrackView& view = Make(expected.style);
        Show(view, expected.track, expected.progress);
        std::vector<float> markers;
        for (int milestone = 0; milestone < 3; ++milestone)
            markers.push_back(view.Marker(milestone).GetNode().AnchoredPosition().x);
        EXPECT_THAT(markers, Pointwise(FloatNear(0.1f), expected.markers));
        EXPECT_NEAR(view.Fill().Size().x, expected.fill, 0.1f);
    }
}

TEST_F(RewardTrackViewTest, OnlyAnOwnerThatPaysOutOffersAClaimAndOnlyOnce) {
    constexpr std::string_view Track = "1-H|1,2-H|2,3-H|3";
    RewardTrackView& outcome = Make("cupsFailTrack");
    // No claim handler is set here. This style ticks the milestone that was reached and marks the
    // missed one as failed.
    Show(outcome, Track, 2);
    EXPECT_THAT(Looks(outcome), ElementsAre("tickObject", "tickObject", "failObject"));

    RewardTrackView& view = Make("dailyTrack");
    Show(view, Track, 2);
    // Without a handler the daily track offers no claim: milestone 1 is reached at progress 2 but
    // still shows its progress look.
    EXPECT_THAT(Looks(view), ElementsAre("tickObject", "bottomProgressHolder", "bottomProgressHolder"));

    const auto claims = std::make_shared<std::vector<int>>();
    view.onClaim = Unbound([claims](int milestone) { claims->push_back(milestone); });
    // The track is shown again so that the looks are worked out with the handler in place.
    Show(view, Track, 2);
    // The position is taken before the first tap, so that both taps land on the same spot even
    // though the claim changes the marker.
    const Vec2 button = Part(view, 1, "claimButton").Position();
    Tap(button);
    Tap(button);
    EXPECT_THAT(*claims, ElementsAre(1));
    // The tick comes from the view itself, as the claimed test passed to Show still knows only
    // milestone 0.
    EXPECT_THAT(Looks(view), ElementsAre("tickObject", "tickObject", "bottomProgressHolder"));
}

TEST_F(RewardTrackViewTest, AnotherTrackGetsNewMarkersWhoseBalloonsStayOnScreenUntilAPress) {
    RewardTrackView& view = Make("collectionTrack");
    Show(view, "1-H|1,2-H|2,3-H|3", 0);
    // The second track has two milestones instead of three, so a marker left over from the first
    // would show up or be miscounted.
    Show(view, "5-H|1,9-H|2+R|4+L|30", 0);
    EXPECT_THAT(Looks(view), ElementsAre("bottomProgressHolder", "bottomProgressHolder"));

    const Vec2 icon = Part(view, 1, "rewardIconButton").Position();
    Tap(icon);
    Wait(0.5f);
    const Node& body = Part(view, 1, "balloonBody");
    EXPECT_TRUE(body.IsActiveInHierarchy());
    // The milestone gives three rewards, and the balloon has to be wide enough for all of them. It
    // also hangs on the last marker, where it could most easily run past the right edge of the
    // canvas.
    EXPECT_GT(body.Size().x, 3 * 182);
    EXPECT_LT(body.WorldRect().max.x, canvas->WorldRect().max.x);

    // The second press on the same icon closes the balloon instead of opening it anew.
    Tap(icon);
    Wait(0.5f);
    EXPECT_FALSE(body.IsActiveInHierarchy());
}

} // namespace
} // namespace lanternook
