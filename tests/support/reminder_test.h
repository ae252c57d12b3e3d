#pragma once

#include "device/local/call_log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "game/foundation/notifications/game_notifications_manager.h"
#include "game/foundation/runtime/game_loop.h"
#include "support/rules_test.h"

namespace lanternook {

/// The same player, on a phone that takes notifications.
class ReminderTest : public RulesTest {
protected:
    ReminderTest() {
        ServiceLocator::Register<GameLoop>(Ref(Node::Create("services").AddComponent<GameLoop>()).Lock());
        ServiceLocator::Register<GameNotificationsManager>(New<GameNotificationsManager>());
    }

    /// What was asked for since the last call: "cancel 12171010", or "schedule 12171010 2026-12-17T10:00:00".
    static std::vector<std::string> TakeNotifications() {
        std::vector<std::string> asked;
        for (const DeviceCall& call : CallLog::Take("notification")) {
            asked.push_back(Format("{} {}", call.name, call.params["id"].AsInt()));
            if (call.name == "schedule")
                asked.back() += " " + call.params["at"].AsString();
        }
        return asked;
    }
};

} // namespace lanternook
