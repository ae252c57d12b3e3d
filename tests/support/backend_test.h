#pragma once

#include "device/local/call_log.h"
#include "device/local/script.h"
#include "game/services/backend/firebase_manager.h"
#include "support/game_test.h"

namespace lanternook {

/// A game that can start its backend, and that keeps what is written to the console.
class BackendTest : public GameTest {
protected:
    BackendTest() {
        Console::SetPrintedSeverity(Console::Severity::Exception);
        Console::Written().Add(
            Unbound([lines = _lines](Console::Severity, std::string_view text) { lines->emplace_back(text); }));
    }

    /// Starts the backend and lets it fetch these values.
    static void StartBackend(Json remoteValues = Json::Map{}) {
        DeviceScript::Get().remoteValues = std::move(remoteValues);
        FirebaseManager::Initialize();
        Wait(0.1f);
    }

    /// What went out since the last time, each call as its name and its parameters in JSON.
    static std::vector<std::string> TakeCalls(std::string_view kind) {
        std::vector<std::string> calls;
        for (const DeviceCall& call : CallLog::Take(kind))
            calls.push_back(call.name + " " + call.params.ToText());
        return calls;
    }

    std::vector<std::string> TakeConsole() { return std::exchange(*_lines, {}); }

private:
    std::shared_ptr<std::vector<std::string>> _lines = std::make_shared<std::vector<std::string>>();
};

} // namespace lanternook
