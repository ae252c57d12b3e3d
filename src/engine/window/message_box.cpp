#include "engine/window/message_box.h"

#include <SDL.h>
#include <string>

namespace lanternook {

void ShowMessageBox(std::string_view title, std::string_view message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, std::string(title).c_str(), std::string(message).c_str(), nullptr);
}

} // namespace lanternook
