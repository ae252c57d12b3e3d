/*
 * Refreshes the daily button several times and checks that its icon stays still once the button is
 * inactive. The fixture prepares a temporary content folder with one extra screen, from which the
 * button is instantiated.
 */
#include "engine/assets/content.h"
#include "engine/scene/prefab.h"
#include "engine/storage/temporary_folder.h"
#include "game/daily/daily_game/daily_button.h"
#include "support/interface_test.h"

#include <fstream>

namespace lanternook {
namespace {

class DailyButtonTest : public InterfaceTest {
protected:
    DailyButtonTest() {
        // These folders are linked, but screens is copied because a file is added to it and must
        // not end up in the real content. The link targets are absolute since a relative one would
        // be resolved from the temporary folder.
        for (const char* const borrowed : {"fonts", "sprites", "text"})
            create_directory_symlink(absolute(Content::Path(borrowed)), _folder.Path() / borrowed);
        copy(Content::Path("screens"), _folder.Path() / "screens", std::filesystem::copy_options::recursive);
        std::ofstream(_folder.Path() / "screens/OneDailyButton.xml") << "<DailyGameButton/>";
        // Comes last, as the paths above must still lead to the real content.
        Content::SetFolder(_folder.Path());
        Tuning().DailyPuzzleConfig.IsActive = true;
    }

    TemporaryFolder _folder;
};

// Every won daily level refreshes the button, and each refresh starts its icon's idle motion anew.
TEST_F(DailyButtonTest, AnIconRefreshedAfterEveryLevelStillComesToRestWhenTheButtonGoes) {
    DailyButton& button = Prefab::Named("OneDailyButton").Instantiate<DailyButton>(canvas);
    for (int level = 0; level < 3; ++level) {
        button.Initialize();
        Wait(0.4f);
    }
    button.SetActive(false);
    const Node& icon = *button.GetNode().Find("iconImage");
    const float restingAt = icon.LocalPosition().y;
    // Long enough for a motion left over from any of the three refreshes to move the icon.
    Wait(1);
    EXPECT_EQ(icon.LocalPosition().y, restingAt);
}

} // namespace
} // namespace lanternook
