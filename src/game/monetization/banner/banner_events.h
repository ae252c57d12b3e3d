#pragma once

#include "engine/scene/node.h"
#include "game/foundation/events/event_key.h"

namespace lanternook {

struct BannerShownEventParameter {
    /// The strip that holds the banner.
    Ref<Node> bannerAreaRect;
};
struct BannerShownEvent : EventKey<BannerShownEventParameter> {};

struct BannerHideEvent : EventKey<> {};
struct BannerAreaCloseButtonClicked : EventKey<> {};

} // namespace lanternook
