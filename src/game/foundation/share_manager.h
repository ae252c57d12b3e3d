#pragma once

#include "engine/render/sprite.h"
#include "game/foundation/events/event_key.h"

#include <string>

namespace lanternook {

struct SharedContent {
    /// May be empty.
    Sprite texture;
    std::string textureFileName;
    std::string subject;
    /// The message.
    std::string context;
    std::string url;
    int catID = 0;
};

struct NativeShareEventParameters {
    SharedContent sharedContent;
    /// What it was shared through.
    std::string platform;
};
struct NativeShareEvent : EventKey<NativeShareEventParameters> {};

struct ShareManager {
    /// Opens the device's share sheet, and fires `NativeShareEvent` only if the player really shares.
    static void Share(const SharedContent& content);
};

} // namespace lanternook
