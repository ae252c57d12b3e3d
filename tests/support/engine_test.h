/*
 * Sets up and tears down the engine around each test and steps it by hand in fixed frames. A
 * console handler collects reported exceptions in a list that it shares with the fixture.
 */
#pragma once

#include "engine/app/frame.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lanternook {

/// Gives each test an engine of its own, and fails it on any reported exception that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    EngineTest() {
        ResetGlobals();
        Console::Written().Add(Unbound([errors = _errors](Console::Severity severity, std::string_view text) {
            if (severity >= Console::Severity::Exception)
                errors->emplace_back(text);
        }));
    }

    ~EngineTest() override {
        // Reset first, check second: what the handler hears during the reset still counts.
        ResetGlobals();
        EXPECT_THAT(*_errors, testing::IsEmpty());
    }

    static void Frame(float seconds = FrameTime) { StepFrame(seconds); }

    // Rounds to whole frames: 0.1 seconds runs 6, and less than half a frame runs none.
    static void Wait(float seconds) {
        for (long frame = std::lround(seconds / FrameTime); frame > 0; --frame)
            Frame();
    }

    // Empties the shared list in place, so the handler goes on filling it.
    std::vector<std::string> TakeErrors() { return std::exchange(*_errors, {}); }

private:
    std::shared_ptr<std::vector<std::string>> _errors = std::make_shared<std::vector<std::string>>();
};

} // namespace lanternook
