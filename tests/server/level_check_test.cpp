/*
 * Runs the level-check tool over two levels, one with a picture that cannot be read, and checks
 * that the damage costs one failure and one error line while both are photographed. The fixture
 * links the game's screens beside the delivery tests' content and gathers the console's errors;
 * the test scripts the server, sets up the run, loads the tool's scene and steps frames until the
 * run is finished.
 */
#include "device/settings.h"
#include "engine/scene/scene.h"
#include "game/services/tools/tool_run.h"
#include "server/delivery_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LevelCheckTest : public DeliveryTest {
protected:
    LevelCheckTest() {
        // Beside the texts that the delivery tests lend themselves.
        const std::filesystem::path game = std::filesystem::read_symlink(Content::Path("text")).parent_path();
        std::filesystem::create_directory_symlink(game / "screens", Content::Path("screens"));
        Console::Written().Add(Unbound([&lines = _errorLines](Console::Severity severity, std::string_view text) {
            if (severity == Console::Severity::Error)
                lines.emplace_back(text);
        }));
    }

    std::vector<std::string> _errorLines;
};

TEST_F(LevelCheckTest, APictureThatCannotBeReadCostsOneLineAndTheLevelIsStillPhotographed) {
    PackageFiles damaged = LevelFiles("84");
    damaged["picture.webp"] = WebpClaiming(40, 60);
    _main.AnswerWith([damaged](const std::string& name) {
        return ScriptedServer::Answer{name == "84" ? Zip(damaged) : SoundPackage(name)};
    });
    Settings::Get().contentServerUrl = _main.Address();
    ToolRun& run = ToolRun::Get();
    run.levelString = "84,81";
    run.screenshotFolder = Content::Path("shots");

    Scene::Load("LevelCheck");
    // The bound of 600 frames makes a run that never finishes fail at the assertion below instead
    // of hanging.
    for (int frame = 0; frame < 600 && !run.isFinished; ++frame)
        Frame();

    ASSERT_TRUE(run.isFinished);
    EXPECT_EQ(run.failures, 1);
    EXPECT_THAT(_errorLines, ElementsAre("Level Background: Background Empty 84"));
    // A directory is listed in no set order, hence the unordered match.
    const std::vector<std::filesystem::path> shots(std::filesystem::directory_iterator(run.screenshotFolder), {});
    EXPECT_THAT(shots, UnorderedElementsAre(run.screenshotFolder / "84.png", run.screenshotFolder / "81.png"));
}

} // namespace
} // namespace lanternook
