#include "engine/core/background.h"
#include "game/foundation/prefs/level_prefs.h"
#include "game/foundation/prefs/stock_prefs.h"
#include "game/services/account/request_manager.h"
#include "game/services/account/sign_in_manager.h"
#include "server/scripted_server.h"
#include "support/game_test.h"

namespace lanternook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SignInTest : public GameTest {
protected:
    SignInTest() {
        Background::SetLockstep(true);
        ServiceLocator::Register<RequestManager>(std::make_shared<RequestManager>());
        Tuning().ServerURL = _server.Address();
        constexpr TextPref SignedInUser{"zorla_sign_in_user_id"};
        SignedInUser.Set("tom");
    }

    ScriptedServer _server;
};

TEST_F(SignInTest, ARecordWithACountOutOfRangeIsNotTakenAndTheLogSaysWhy) {
    constexpr std::pair<const char*, const char*> Lies[] = {
        {R"({"Level":40,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":-1000,"RocketCount":2})",
         "HintCount"},
        {R"({"Level":40,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":3,"RocketCount":-5})",
         "RocketCount"},
        {R"({"Level":2147483647,"LegendaryLevel":0,"EndlessLevel":0,"EpicLevel":0,"HintCount":3,"RocketCount":2})",
         "Level"},
        {R"({"Level":40,"LegendaryLevel":-1,"EndlessLevel":0,"EpicLevel":0,"HintCount":3,"RocketCount":2})",
         "LegendaryLevel"},
        {R"({"Level":5,"LegendaryLevel":0,"EndlessLevel":2000000,"EpicLevel":0,"HintCount":3,"RocketCount":2})",
         "EndlessLevel"},
    };
    std::vector<std::string> warnings;
    Console::Written().Add(Unbound([&warnings](Console::Severity severity, std::string_view text) {
        if (severity == Console::Severity::Warning)
            warnings.emplace_back(text);
    }));
    LevelPrefs::SetNormalLevel(5);
    const auto signIn = New<SignInManager>();
    for (const auto& [record, field] : Lies) {
        _server.AnswerWith([record](const std::string& form) {
            return ScriptedServer::Answer{form == "loaduser.php" ? record : "ok"};
        });
        signIn->LoadUserProgress();
        Wait(0.1f);
        EXPECT_EQ(LevelPrefs::GetNormalLevel(), 5) << record;
        EXPECT_EQ(LevelPrefs::GetLegendaryLevel(), 0) << record;
        EXPECT_EQ(LevelPrefs::GetLegendaryLoopLevel(), 0) << record;
        EXPECT_EQ(StockPrefs::GetHintCount(), 4) << record;
        EXPECT_EQ(StockPrefs::GetRocketCount(), 0) << record;
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(field))) << record;
        // The game's own progress takes the record's place.
        EXPECT_THAT(_server.TakeRequests(), ElementsAre("loaduser.php", "saveuserv2.php")) << record;
    }
}

} // namespace
} // namespace lanternook
