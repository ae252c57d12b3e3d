#pragma once

#include "engine/core/color.h"

#include <string>

namespace lanternook {

struct Constants {
    // How far off screen buttons wait before they slide in.
    static constexpr float UIBUTTON_ANIM_START_TOP_OFFSET = 625;
    static constexpr float UIBUTTON_ANIM_START_LEFT_OFFSET = 275;
    static constexpr float UIBUTTON_ANIM_START_RIGHT_OFFSET = 275;

    // The range of picture scales over which the praise text shrinks.
    static constexpr float DEFAULT_BACKGROUND_SCALE = 0.5f;
    static constexpr float MAX_BACKGROUND_SCALE = 1.5f;

    // What is added to a cat's size to make its click area; more for a cat whose area is below the threshold.
    static constexpr float CLICK_AREA_REGULAR_SIZE_OFFSET = 0.5f;
    static constexpr float CLICK_AREA_SMALL_SIZE_OFFSET = 1.4f;
    static constexpr float CLICK_AREA_SMALL_THRESHOLD = 8;

    static constexpr Color DAYMODE_BG_COLOR{1, 0.98f, 0.95f, 1};
    static constexpr Color NIGHTMODE_BG_COLOR = Color::Hex(0xfdeddc);
    static constexpr Color NIGHTMODE_FOUNDCAT_COLOR = Color::Hex(0xff8062);

    static constexpr std::string_view SHARE_SUBJECT = "Lanternook";
    static std::string SHARE_URL();
    static float MinBannerAreaHeight();
};

/// The tint of backgrounds under the player's night-mode setting.
Color BackgroundTint(Color byDay = Constants::DAYMODE_BG_COLOR);

} // namespace lanternook
