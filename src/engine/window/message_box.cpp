#include "engine/window/message_box.h"

#include <SDL.h>
#include <string>

namespace lanternook {
namespace {

/// Characters a line, about what a box on a small display shows whole.
constexpr std::size_t LineLength = 72;

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
}

/// Where the first `count` characters of `text` end, in bytes.
std::size_t ByteOfCharacter(std::string_view text, std::size_t count) {
    std::size_t byte = 0;
    for (std::size_t seen = 0; byte < text.size(); ++byte)
        if ((text[byte] & 0xc0) != 0x80 && seen++ == count)
            break;
    return byte;
}

/// The desktop's box breaks no line by itself, so a long path would run off the screen and take the reason with it.
std::string Wrapped(std::string_view message) {
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find_first_of(" \n", start), message.size());
        std::string_view word = message.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + CharacterCount(word) > LineLength)
            breakLine();
        else if (lineLength > 0)
            wrapped += ' ', ++lineLength;
        while (CharacterCount(word) > LineLength) {
            const std::size_t cut = ByteOfCharacter(word, LineLength);
            wrapped += word.substr(0, cut);
            breakLine();
            word.remove_prefix(cut);
        }
        wrapped += word;
        lineLength += CharacterCount(word);
        if (end < message.size() && message[end] == '\n')
            breakLine();
        start = end + 1;
    }
    return wrapped;
}

} // namespace

void ShowMessageBox(std::string_view title, std::string_view message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, std::string(title).c_str(), Wrapped(message).c_str(), nullptr);
}

} // namespace lanternook
