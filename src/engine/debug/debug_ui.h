#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <functional>
#include <span>
#include <string>

namespace lanternook {

/// What the owner of a debug window keeps between frames. Dragging, resizing and closing write back to it. It is in
/// screen pixels, counted from the top left.
struct DebugWindow {
    std::string title;
    bool isOpen = true;
    Vec2 position{20, 70};
    /// With no size, the window is a bare overlay: as large as its content, with no title, and it takes no taps.
    Vec2 size{1250, 1600};
    Vec2 minSize{400, 300};
    float fontSize = 40;
};

/// Immediate-mode windows over the game, for its developers. They cost nothing while none is open.
///
///     DebugUi::Drawing().Add(Bind([this] {
///         DebugUi::Show(_window, [this] {
///             if (DebugUi::Button("Win"))
///                 Win();
///         });
///     }));
///
/// Labels tell widgets apart; what follows "##" in one is not shown. An editing widget returns whether it changed the
/// value.
class DebugUi {
public:
    using Content = std::function<void()>;

    /// Called once a frame. Windows can be shown only from here, and widgets only from a window's content.
    static Signal<>& Drawing();
    /// Keeps the window on the screen. Does nothing when it is not open.
    static void Show(DebugWindow& window, const Content& content);

    /// Wraps at the window's edge.
    static void Label(std::string_view text, Color color = White);
    /// Does not wrap. Every character is equally wide.
    static void Line(std::string_view text, Color color = White);
    static void Heading(std::string_view text);
    /// The first row is the header.
    static void Table(const std::string& id, std::span<const std::vector<std::string>> rows);

    static bool Button(const std::string& label, Vec2 minSize = {});
    static bool Toggle(const std::string& label, bool& value);
    static bool Slider(const std::string& label, float& value, float min, float max);
    static bool Field(const std::string& label, std::string& value);
    static bool Field(const std::string& label, int& value);
    static bool Field(const std::string& label, float& value);
    static bool Choice(const std::string& label, int& index, std::span<const std::string> names);

    /// Puts the next widget beside the last.
    static void SameLine();
    static void Space(float height);
    /// A heading that folds; true while it is unfolded.
    static bool Section(const std::string& title, bool startsOpen = true);
    /// A framed box that scrolls; with a height of 0 it takes the rest of the window.
    static void Scroll(const std::string& id, float height, const Content& content);
};

} // namespace lanternook
