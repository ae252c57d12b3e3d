/*
 * Builds the debug windows out of Dear ImGui calls. Show does nothing for a closed window; for an
 * open one it has the debug layer begin the window, applies any drag, hands position and size to
 * ImGui, runs the content and then undoes what it pushed. The widget methods are thin calls that
 * act on whichever window or child box is current, so they belong inside the content given to Show
 * or Scroll. The caller's DebugWindow is the shared state: its position and openness, and the size
 * of a window that is not an overlay, are written back on each call.
 */
#include "engine/debug/debug_ui.h"

#include "engine/core/console.h"
#include "engine/core/screen.h"
#include "engine/debug/debug_layer.h"

#include <imgui.h>

namespace lanternook {
namespace {

constexpr Color HeadingColor = Color::Hex(0xf4c45a);
/// How much of a window's width an editing widget takes; its label has the rest.
constexpr float EditorShare = 0.45f;
constexpr float ScreenMargin = 8;

ImVec2 ToIm(Vec2 value) {
    return {value.x, value.y};
}

Vec2 FromIm(ImVec2 value) {
    return {value.x, value.y};
}

// Sets up the next ImGui window and returns its flags. The SetNextWindow calls apply to the Begin
// that follows, so nothing may open another window in between.
ImGuiWindowFlags Place(DebugWindow& window, bool isOverlay) {
    // Min comes before Max so that the top left corner wins when the window is larger than the
    // screen. On a screen 1080 wide, a window 1250 wide gets min(20, -170) = -170, then max(-170,
    // 0) = 0.
    window.position = Max(Min(window.position, Screen::Size() - window.size), {});
    ImGui::SetNextWindowPos(ToIm(window.position));
    if (isOverlay)
        return ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
               ImGuiWindowFlags_NoFocusOnAppearing;
    // Max with the minimum size keeps the upper limit from dropping below the lower one on a small
    // screen.
    const Vec2 largest = Max(Screen::Size() - Vec2{ScreenMargin, ScreenMargin}, window.minSize);
    ImGui::SetNextWindowSizeConstraints(ToIm(window.minSize), ToIm(largest));
    ImGui::SetNextWindowSize(ToIm(window.size));
    return ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysVerticalScrollbar |
           ImGuiWindowFlags_HorizontalScrollbar;
}

// ImGui calls this with the new text length. The string may move when it is resized, so the buffer
// pointer has to be handed back or ImGui would go on writing to the old memory.
int ResizeString(ImGuiInputTextCallbackData* edit) {
    auto& text = *static_cast<std::string*>(edit->UserData);
    text.resize(edit->BufTextLen);
    edit->Buf = text.data();
    return 0;
}

} // namespace

Signal<>& DebugUi::Drawing() {
    return DebugLayer::Get()._drawing;
}

void DebugUi::Show(DebugWindow& window, const Content& content) {
    if (!window.isOpen)
        return;
    DebugLayer& layer = DebugLayer::Get();
    layer.BeginWindow(window.fontSize);
    // Read before the size is written back below, since a zero size is what marks an overlay.
    const bool isOverlay = window.size == Vec2{};
    // The window was dragged before this frame's drawing began.
    if (const auto dragged = layer.DraggedPosition(window.title))
        window.position = *dragged;
    // Place is evaluated before Begin runs and also corrects the position, so the rectangle
    // covered below uses the corrected one.
    const bool isVisible = ImGui::Begin(window.title.c_str(), &window.isOpen, Place(window, isOverlay));
    if (!isOverlay) {
        // ImGui may have resized the window, so its size is taken from there and passed back in on
        // the next frame.
        window.size = FromIm(ImGui::GetWindowSize());
        layer.Cover({window.position, window.position + window.size});
    }
    if (isVisible) {
        ImGui::PushItemWidth(ImGui::GetWindowWidth() * EditorShare);
        Guard(content);
        ImGui::PopItemWidth();
    }
    // ImGui wants End after Begin even when Begin returned false. PopFont matches the font that
    // BeginWindow left pushed.
    ImGui::End();
    ImGui::PopFont();
}

void DebugUi::Label(std::string_view text, Color color) {
    // The region's edge moves left as the window scrolls sideways, and ImGui subtracts the scroll
    // from a wrap position itself. Adding it back keeps the wrap width steady: an edge of 600
    // reads 500 after scrolling by 100, and 500 + 100 is 600 again.
    ImGui::PushTextWrapPos(ImGui::GetWindowContentRegionMax().x + ImGui::GetScrollX());
    Line(text, color);
    ImGui::PopTextWrapPos();
}

void DebugUi::Line(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    // Passing the end allows a view without a terminating zero, and a percent sign in the text is
    // printed as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void DebugUi::Heading(std::string_view text) {
    Label(text, HeadingColor);
}

void DebugUi::Table(const std::string& id, std::span<const std::vector<std::string>> rows) {
    constexpr ImGuiTableFlags Flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit;
    // The first row sets the number of columns, and ImGui does not accept a table with none. When
    // BeginTable returns false, EndTable must not be called.
    if (rows.empty() || rows[0].empty() || !ImGui::BeginTable(id.c_str(), int(rows[0].size()), Flags))
        return;
    for (const std::string& title : rows[0])
        ImGui::TableSetupColumn(title.c_str());
    ImGui::TableHeadersRow();
    // A row shorter than the header leaves its last cells blank; a longer one runs on into the
    // next table row.
    for (const std::vector<std::string>& row : rows.subspan(1)) {
        ImGui::TableNextRow();
        for (const std::string& cell : row)
            if (ImGui::TableNextColumn())
                Line(cell);
    }
    ImGui::EndTable();
}

bool DebugUi::Button(const std::string& label, Vec2 minSize) {
    // The natural size is the visible text plus padding on both sides, and the larger value wins
    // on each axis. Text 90 wide with padding 4 gives 98, which a minimum of 200 raises to 200.
    const Vec2 size =
        FromIm(ImGui::CalcTextSize(label.c_str(), nullptr, true)) + FromIm(ImGui::GetStyle().FramePadding) * 2;
    return ImGui::Button(label.c_str(), ToIm(Max(size, minSize)));
}

bool DebugUi::Toggle(const std::string& label, bool& value) {
    return ImGui::Checkbox(label.c_str(), &value);
}

bool DebugUi::Slider(const std::string& label, float& value, float min, float max) {
    return ImGui::SliderFloat(label.c_str(), &value, min, max);
}

bool DebugUi::Field(const std::string& label, std::string& value) {
    // ImGui edits the string's own buffer, whose size here counts the terminating zero, hence the
    // + 1. The callback sets the string's length to match the text and makes room when it outgrows
    // the capacity.
    return ImGui::InputText(label.c_str(), value.data(), value.capacity() + 1, ImGuiInputTextFlags_CallbackResize,
                            ResizeString, &value);
}

bool DebugUi::Field(const std::string& label, int& value) {
    return ImGui::InputInt(label.c_str(), &value);
}

bool DebugUi::Field(const std::string& label, float& value) {
    return ImGui::InputFloat(label.c_str(), &value);
}

bool DebugUi::Choice(const std::string& label, int& index, std::span<const std::string> names) {
    // The pointers borrow from the names and are needed just for the length of this call.
    std::vector<const char*> items;
    for (const std::string& name : names)
        items.push_back(name.c_str());
    return ImGui::Combo(label.c_str(), &index, items.data(), int(items.size()));
}

void DebugUi::SameLine() {
    ImGui::SameLine();
}

void DebugUi::Space(float height) {
    ImGui::Dummy({0, height});
}

bool DebugUi::Section(const std::string& title, bool startsOpen) {
    // The starting state counts the first time a title is seen; after that ImGui remembers whether
    // the section is folded.
    return ImGui::CollapsingHeader(title.c_str(), startsOpen ? ImGuiTreeNodeFlags_DefaultOpen : 0);
}

void DebugUi::Scroll(const std::string& id, float height, const Content& content) {
    // EndChild is due even when BeginChild returns false, which it does when the box is not
    // visible; the content is then skipped.
    if (ImGui::BeginChild(id.c_str(), {0, height}, true, ImGuiWindowFlags_HorizontalScrollbar))
        Guard(content);
    ImGui::EndChild();
}

} // namespace lanternook
