/*
 * Shows a debug window with two pages, the options and the log. The constructor hooks it to the
 * console's output, which Remember stores newest first, and to the debug drawing, where Draw shows
 * the page that _isOnLogPage selects. Each option's row goes to the Edit overload for its
 * control's type.
 */
#include "engine/debug/debug_console.h"

namespace lanternook {
namespace {

constexpr std::size_t MostLines = 200;
constexpr Vec2 TabSize{300, 80};
constexpr Color TroubleColor = Color::Hex(0xff8a7a);

void Edit(const std::string& label, DebugOption::Operation operation) {
    if (DebugUi::Button(label))
        operation();
}

void Edit(const std::string& label, bool* value) {
    DebugUi::Toggle(label, *value);
}

// Serves int* and float*. For bool* the plain overload above fits equally well and so wins over
// the template.
template <class Number>
void Edit(const std::string& label, Number* value) {
    DebugUi::Field(label, *value);
}

void Edit(const std::string& label, const DebugOption::Number& number) {
    float value = number.get();
    // With the default 0 and 0 there is no range, and a field is shown. The setter runs only when
    // the widget returns true.
    if (number.max > number.min ? DebugUi::Slider(label, value, number.min, number.max) : DebugUi::Field(label, value))
        number.set(value);
}

void Edit(const std::string& label, const DebugOption::Choice& choice) {
    if (int index = choice.get(); DebugUi::Choice(label, index, choice.names))
        choice.set(index);
}

} // namespace

DebugConsole::DebugConsole(std::vector<DebugCategory> categories) : _categories(std::move(categories)) {
    Console::Written().Add(Bind(&DebugConsole::Remember));
    DebugUi::Drawing().Add(Bind([this] { DebugUi::Show(_window, [this] { Draw(); }); }));
}

void DebugConsole::ShowOptions() {
    _window.isOpen = true;
    _isOnLogPage = false;
}

void DebugConsole::Remember(Console::Severity severity, std::string_view text) {
    _newestLines.emplace_front(severity, text);
    // The 201st line pushes out the oldest, which is at the back.
    if (_newestLines.size() > MostLines)
        _newestLines.pop_back();
}

void DebugConsole::Draw() {
    // The buttons come before the page, so a press changes the page within the same call.
    if (DebugUi::Button("Options", TabSize))
        _isOnLogPage = false;
    DebugUi::SameLine();
    if (DebugUi::Button("Log", TabSize))
        _isOnLogPage = true;

    if (_isOnLogPage)
        DrawLog();
    else
        DrawOptions();
}

void DebugConsole::DrawOptions() {
    for (const DebugCategory& category : _categories) {
        if (!DebugUi::Section(category.title))
            continue;
        for (const DebugOption& option : category.options)
            std::visit([&](const auto& control) { Edit(option.label, control); }, option.control);
    }
}

void DebugConsole::DrawLog() const {
    for (const auto& [severity, text] : _newestLines)
        DebugUi::Label(text, severity == Console::Severity::Info ? White : TroubleColor);
}

} // namespace lanternook
