#pragma once

#include "engine/core/console.h"
#include "engine/core/object.h"
#include "engine/debug/debug_ui.h"

#include <deque>
#include <variant>

namespace lanternook {

/// One row of the console's options page. Its control edits a value that outlives the console, or is a button.
struct DebugOption {
    using Operation = void (*)();
    /// With a `max` above `min` it is a slider.
    struct Number {
        float (*get)();
        void (*set)(float);
        float min = 0;
        float max = 0;
    };
    struct Choice {
        std::vector<std::string> names;
        std::function<int()> get;
        std::function<void(int)> set;
    };

    std::string label;
    std::variant<Operation, bool*, int*, float*, Number, Choice> control;
};

struct DebugCategory {
    std::string title;
    std::vector<DebugOption> options;
};

/// A window with the game's debug options on one page, and the latest lines of the log on another.
class DebugConsole final : public Object {
public:
    explicit DebugConsole(std::vector<DebugCategory> categories);

    void ShowOptions();
    void Hide() { _window.isOpen = false; }

private:
    void Remember(Console::Severity severity, std::string_view text);
    void Draw();
    void DrawOptions();
    void DrawLog() const;

    std::vector<DebugCategory> _categories;
    std::deque<std::pair<Console::Severity, std::string>> _newestLines;
    DebugWindow _window{
        .title = "Debug console", .isOpen = false, .position = {20, 180}, .size = {1250, 2400}, .fontSize = 32};
    bool _isOnLogPage = false;
};

} // namespace lanternook
