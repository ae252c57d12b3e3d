#include "engine/core/background.h"
#include "game/foundation/prefs/stock_prefs.h"
#include "game/services/account/redeem_manager.h"
#include "game/services/account/request_manager.h"
#include "server/scripted_server.h"
#include "support/game_test.h"

namespace lanternook {
namespace {

class RedeemTest : public GameTest {
protected:
    RedeemTest() {
        Background::SetLockstep(true);
        ServiceLocator::Register<RequestManager>(std::make_shared<RequestManager>());
        Tuning().ServerURL = _server.Address();
    }

    ScriptedServer _server;
};

TEST_F(RedeemTest, AReplyThatCannotBeReadGrantsNothingAndTellsThePlayer) {
    for (const char* reply : {"<html>Bad gateway</html>", R"({"Hint": 3, "Rocket")", R"({"Hint": "three"})"}) {
        _server.Always({reply});
        const int hints = StockPrefs::GetHintCount();
        bool isToldItFailed = false;
        const Action tellThePlayer = Unbound([&isToldItFailed] { isToldItFailed = true; });
        RedeemManager::Redeem("PURR42", tellThePlayer);
        Wait(0.1f);
        EXPECT_TRUE(isToldItFailed) << reply;
        EXPECT_EQ(StockPrefs::GetHintCount(), hints) << reply;
    }
}

} // namespace
} // namespace lanternook
