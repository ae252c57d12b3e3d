/*
 * Runs the cat holder's progress, closing and opening animations in simulated time and reads the
 * result off its view. The fixture builds a throwaway content folder whose only addition is a
 * screen holding a bare CatHolder, then instantiates that on the test canvas. The tests start an
 * animation, wait to just before and just after a moment that matters, and compare fills, texts,
 * sizes and colours.
 */
#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/scene/prefab.h"
#include "engine/storage/temporary_folder.h"
#include "game/foundation/prefs/player_prefs_manager.h"
#include "game/home/cat_holder/cat_holder_script.h"
#include "support/interface_test.h"

#include <fstream>

namespace lanternook {
namespace {

// The shipped content stays untouched: folders that are only read are linked, and the screens
// folder is copied because a file is added to it.
class CatHolderTest : public InterfaceTest {
protected:
    CatHolderTest() {
        // The link targets must be absolute, since a relative one would be resolved from the
        // temporary folder.
        for (const char* const borrowed : {"audio", "fonts", "sprites", "text"})
            create_directory_symlink(absolute(Content::Path(borrowed)), _folder.Path() / borrowed);
        copy(Content::Path("screens"), _folder.Path() / "screens", std::filesystem::copy_options::recursive);
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the prefab is looked up by name.
        std::ofstream(_folder.Path() / "screens/Holder.xml") << "<CatHolder/>";
        // This has to follow the copying above, which still needs Content::Path to lead to the
        // original folder.
        Content::SetFolder(_folder.Path());
        holder = Prefab::Named("Holder").Instantiate<CatHolderScript>(canvas);
    }

    /// A normal section of `count` levels from level 1, whose `won`th level the player has just won.
    static Section JustWon(int won, int count) {
        // The stored level is the next one to play. After winning the 2nd of 4 levels it is 3, in
        // a section that runs from 1 to 5.
        PlayerPrefsManager::SetNormalLevel(1 + won);
        return {.sectionStartLevel = 1, .sectionFinishLevel = 1 + count, .totalLevelCount = count};
    }

    const CatHolderView& View() const { return holder->View(); }
    float Ring() const { return View().catCircleFillImage->GetFill(); }

    Ref<CatHolderScript> holder;

private:
    TemporaryFolder _folder;
};

TEST_F(CatHolderTest, TheRingGrowsByTheLevelJustWonInASecondOrInOneAndAHalfForALoneLevel) {
    struct Case {
        int won;
        int count;
        float fillSeconds;
    };
    // The ring's growth begins after its shine has come up and pulsed, and the count follows it.
    constexpr float Lead = 0.15f + 0.25f + 0.1f;
    for (const auto& [won, count, fillSeconds] : {Case{1, 3, 1}, Case{2, 4, 1}, Case{1, 1, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << won << " of " << count);
        // The holder first shows the state before the win, which the animation then starts from.
        holder->SetProgress(won - 1, count);
        const float before = Ring();
        // The ring uses only the fills from 0.125 to 0.875: 1 of 3 gives 0.375, 2 of 4 gives 0.5,
        // and 1 of 1 gives 0.875.
        const float target = 0.125f + 0.75f * static_cast<float>(won) / static_cast<float>(count);
        // The counter is shared with the callback, so it stays valid even if the callback outlives
        // this pass of the loop.
        auto done = std::make_shared<int>(0);
        holder->CatProgressAnimation(JustWon(won, count), Unbound([done] { ++*done; }));

        Frame();
        EXPECT_FLOAT_EQ(Ring(), won == 1 ? 0.125f : before) << "the first win of a section starts at the ring's gap";
        EXPECT_EQ(View().catCircleFillHandlerEdgeImage->IsActive(), true);
        // Stops 0.1 seconds before the fill is due to end, at 1.4 seconds for a one-second fill.
        // The next wait goes 0.1 seconds past the end, so the pair brackets the moment when the
        // count changes.
        Wait(Lead + fillSeconds - 0.1f);
        EXPECT_LT(Ring(), target);
        EXPECT_EQ(View().catProgressText->GetText(), Format("{}/{}", won - 1, count));
        Wait(0.2f);
        EXPECT_FLOAT_EQ(Ring(), target);
        EXPECT_EQ(View().catProgressText->GetText(), Format("{}/{}", won, count));
        EXPECT_EQ(*done, 0);
        // The callback comes only after the fill is complete, within another half second.
        Wait(0.5f);
        EXPECT_EQ(*done, 1);
        EXPECT_EQ(View().catProgressTextBgImage->GetColor(), CatHolderView::ProgressBlue);
        EXPECT_FALSE(View().progressShineImage->GetNode().IsActive());
    }
}

TEST_F(CatHolderTest, OpeningAfterClosingAndTheInitialStateGiveTheSameOpenLook) {
    const auto isOpen = [this] {
        const CatHolderView& view = View();
        return view.catBackgroundTransform->Scale().x == 1 && view.Cat().Scale().x == 1 &&
               view.Ribbon().SizeDelta() == CatHolderView::RibbonExpandedSize &&
               view.ProgressTextHolder().SizeDelta() == CatHolderView::ProgressExpandedSize &&
               view.catRibbonText->GetColor().a == 1 && view.catProgressText->GetColor().a == 1;
    };
    for (const bool animated : {true, false}) {
        holder->Close();
        // Long enough for the whole closing animation, so each pass starts from a fully closed
        // holder.
        Wait(0.7f);
        EXPECT_EQ(View().catBackgroundTransform->Scale().x, 0);
        EXPECT_EQ(View().Ribbon().SizeDelta(), CatHolderView::RibbonCollapsedSize);
        if (animated) {
            holder->Open();
            Wait(0.8f);
        } else {
            // Here the initial state is set 0.1 seconds into another close. The wait after it
            // would let a closing animation that was still running finish and spoil the open look.
            holder->Close();
            Wait(0.1f);
            holder->SetCatInitialState();
            Wait(0.7f);
        }
        EXPECT_TRUE(isOpen()) << animated;
    }
}

} // namespace
} // namespace lanternook
