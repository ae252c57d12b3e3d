/*
 * Raises a real SIGHUP and checks whether pumping window events turns it into a quit request.
 */
#include "engine/app/application.h"
#include "engine/window/window_events.h"
#include "support/engine_test.h"

#include <csignal>

namespace lanternook {
namespace {

class WindowEventsTest : public EngineTest {
protected:
    ~WindowEventsTest() override { std::signal(SIGHUP, _usual); }

    // Starts from the default action even if the test run itself ignores SIGHUP, as under nohup,
    // and keeps the earlier handler for the destructor to restore.
    void (*_usual)(int) = std::signal(SIGHUP, SIG_DFL);
};

TEST_F(WindowEventsTest, AClosedTerminalOrALogoutIsAQuitLikeAnyOther) {
    WindowEvents events(nullptr);
    std::raise(SIGHUP);
    events.Pump();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowEventsTest, AGameStartedNotToHearOfItsTerminalPlaysOn) {
    // Must come before WindowEvents is constructed, which leaves an ignored signal ignored.
    std::signal(SIGHUP, SIG_IGN);
    WindowEvents events(nullptr);
    std::raise(SIGHUP);
    events.Pump();
    EXPECT_FALSE(Application::IsQuitRequested());
}

} // namespace
} // namespace lanternook
