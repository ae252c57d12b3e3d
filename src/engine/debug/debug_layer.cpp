/*
 * Runs Dear ImGui inside the engine. Touches, wheel and keys are queued as moments, and each frame
 * takes one of them, so that quick input is not lost between frames. Step resets the frame and
 * lets the windows draw; the first BeginWindow of a step creates the library's context if needed,
 * feeds it the next moment and opens the frame. Record then copies the finished triangles into the
 * engine's draw list, so it belongs after Step.
 */
#include "engine/debug/debug_layer.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/render/texture.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace lanternook {
namespace {

/// The library's sizes are for a desktop, and the virtual screen is a phone's.
constexpr float StyleScale = 3;
constexpr float ScrollbarWidth = 46;
/// The font is baked at about the sizes it has in a window, which are half those on the virtual screen.
constexpr float BakedSizes[] = {14, 22};
// From this size up the font baked at 22 is used, below it the one at 14.
constexpr float LargeFontSize = 32;

/// In the order of `Key`.
constexpr ImGuiKey Keys[] = {ImGuiKey_Backspace, ImGuiKey_Delete, ImGuiKey_LeftArrow, ImGuiKey_RightArrow,
                             ImGuiKey_Home,      ImGuiKey_End,    ImGuiKey_Enter,     ImGuiKey_Escape};

/// The library counts y downwards.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

Sprite BakeFont(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.OversampleH = 2;
    config.RasterizerMultiply = 1.5f;
    for (const float size : BakedSizes)
        atlas.AddFontFromFileTTF(Content::Path("fonts/MTLmr3m.ttf").c_str(), size, &config);
    unsigned char* alphas = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&alphas, &width, &height);

    Bitmap white(width, height);
    // The atlas has one byte for a pixel and the bitmap four, so bytes 0 to 3 all take alphas[0],
    // bytes 4 to 7 alphas[1], and so on.
    for (std::size_t i = 0; i < white.bytes.size(); ++i)
        white.bytes[i] = alphas[i / 4];
    const Sprite sheet = Sprite::Of(Texture::Sheet(width, height, 4));
    sheet.texture->Paste({0, 0, std::move(white)});
    return sheet;
}

// Both the position and the texture's v turn over: a v of 0.25 becomes 0.75.
DrawList::Corner CornerOf(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {
        Flipped({vertex.pos.x, vertex.pos.y}), {vertex.uv.x, 1 - vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

} // namespace

DebugLayer& DebugLayer::Get() {
    return Global<DebugLayer>();
}

DebugLayer::~DebugLayer() {
    if (_context)
        ImGui::DestroyContext(_context);
}

void DebugLayer::Step(float seconds) {
    _seconds = seconds;
    // Cleared before any window is drawn, as BeginWindow takes a false value to mean that the
    // frame is still to be opened.
    _hasFrame = false;
    _covered.clear();
    Guard(_drawing);
    if (_hasFrame) {
        ImGui::Render();
    } else {
        // With no window, queued input is dropped; otherwise it would reach a window opened later.
        _moments.clear();
        _current = {};
    }
}

void DebugLayer::Record(DrawList& list) const {
    if (!_hasFrame)
        return;
    const ImDrawData& frame = *ImGui::GetDrawData();
    std::vector<DrawList::Corner> corners;
    for (const ImDrawList* const window : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            corners.clear();
            // Indices count from the command's VtxOffset, which need not be 0, since Start tells
            // the library that such offsets are supported.
            for (const ImDrawIdx index : std::span(window->IdxBuffer.Data + command.IdxOffset, command.ElemCount))
                corners.push_back(CornerOf(window->VtxBuffer[int(command.VtxOffset + index)]));
            const auto [left, top, right, bottom] = command.ClipRect;
            // Turning y over swaps the edges: on a screen 1000 high, top 100 and bottom 300 become
            // a clip from y 700 up to 900.
            list.PushClip({Flipped({left, bottom}), Flipped({right, top})});
            // The font sheet is used whatever texture the command names, so windows can hold text
            // and plain shapes but no other images.
            list.Triangles(_fontSheet, corners, {});
            list.Pop();
        }
    }
}

bool DebugLayer::FingerDown(int id, Vec2 position) {
    if (!IsOverWindow(position))
        return false;
    _finger = id;
    // A widget must be hovered for a frame before it can be pressed.
    NextMoment().pointer = position;
    NextMoment().isDown = true;
    return true;
}

bool DebugLayer::FingerMove(int id, Vec2 position) {
    if (_finger != id)
        return false;
    // Two pressed moments in a row mean that the last is a move still waiting, and a newer move
    // overwrites it, so a fast drag does not fill the queue. After only a hover and a press a new
    // moment is added, which keeps the place of the press.
    const bool lastIsMove = _moments.size() > 1 && _moments.back().isDown && _moments[_moments.size() - 2].isDown;
    (lastIsMove ? _moments.back() : NextMoment()).pointer = position;
    return true;
}

bool DebugLayer::FingerUp(int id, Vec2 position) {
    if (!FingerMove(id, position))
        return false;
    // The move above has set the final position, and the release queued here inherits it.
    CancelFinger();
    return true;
}

bool DebugLayer::Wheel(Vec2 pointer, Vec2 notches) {
    if (!IsOverWindow(pointer))
        return false;
    // Joins the last waiting moment, so notches that come between two frames add up.
    Moment& moment = _moments.empty() ? NextMoment() : _moments.back();
    moment.pointer = pointer;
    moment.wheel += notches;
    return true;
}

bool DebugLayer::Type(std::string_view text) {
    if (WantsText())
        NextMoment().text = text;
    return WantsText();
}

bool DebugLayer::Press(Key key) {
    if (WantsText()) {
        // The empty moment after the key releases it. Without that, two quick presses of one key
        // would look like one long press.
        NextMoment().key = key;
        NextMoment();
    }
    return WantsText();
}

void DebugLayer::CancelFinger() {
    // A release is queued only if a finger was held, so a second call does nothing.
    if (std::exchange(_finger, std::nullopt))
        NextMoment().isDown = false;
}

bool DebugLayer::WantsText() const {
    // _hasFrame comes first because GetIO needs a context, which a frame guarantees.
    return _hasFrame && ImGui::GetIO().WantTextInput;
}

void DebugLayer::Start() {
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsResizeFromEdges = false;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (int key = 0; key < int(std::size(Keys)); ++key)
        io.KeyMap[Keys[key]] = key;
    _fontSheet = BakeFont(*io.Fonts);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = 4;
    // Triples the rounding set above, from 4 to 12. The scrollbar's width is set afterwards and so
    // stays as given.
    style.ScaleAllSizes(StyleScale);
    style.ScrollbarSize = ScrollbarWidth;
    style.Colors[ImGuiCol_WindowBg] = {0.02f, 0.02f, 0.02f, 0.88f};
}

void DebugLayer::FeedMoment() {
    // With nothing queued, the last pointer and button state are repeated, so a held finger stays
    // down.
    if (_moments.empty())
        NextMoment();
    _current = std::move(_moments.front());
    _moments.pop_front();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Width(), Screen::Height()};
    // The library needs a time above zero, even when the step took none.
    io.DeltaTime = std::max(_seconds, 1e-4f);
    io.MousePos = {_current.pointer.x, Flipped(_current.pointer).y};
    io.MouseDown[0] = _current.isDown;
    io.MouseWheel = _current.wheel.y;
    io.MouseWheelH = -_current.wheel.x;
    for (int key = 0; key < int(std::size(Keys)); ++key)
        io.KeysDown[key] = _current.key == Key(key);
    io.AddInputCharactersUTF8(_current.text.c_str());
}

void DebugLayer::BeginWindow(float fontSize) {
    if (!_context)
        Start();
    if (!std::exchange(_hasFrame, true)) {
        FeedMoment();
        ImGui::NewFrame();
    }
    ImFont* const font = ImGui::GetIO().Fonts->Fonts[fontSize >= LargeFontSize];
    // A size of 32 scales the font baked at 22 by about 1.45. This must precede PushFont, which
    // reads the scale.
    font->Scale = fontSize / font->FontSize;
    ImGui::PushFont(font);
}

std::optional<Vec2> DebugLayer::DraggedPosition(const std::string& title) const {
    // The grabbed window may be a child, so its root is what is compared and reported. The
    // position keeps the library's downward y. A context must exist by now.
    const ImGuiWindow* const moving = _context->MovingWindow;
    if (!moving || moving->RootWindow->Name != title)
        return std::nullopt;
    return Vec2{moving->RootWindow->Pos.x, moving->RootWindow->Pos.y};
}

bool DebugLayer::IsOverWindow(Vec2 position) const {
    // An open list takes the tap that closes it, wherever that is.
    return _hasFrame && (!_context->OpenPopupStack.empty() || std::ranges::any_of(_covered, [&](const Rect& rect) {
               return rect.Contains(Flipped(position));
           }));
}

DebugLayer::Moment& DebugLayer::NextMoment() {
    // Only the pointer and the button carry over; text, key and wheel start afresh, so each takes
    // effect once.
    const Moment& last = _moments.empty() ? _current : _moments.back();
    return _moments.emplace_back(Moment{last.pointer, last.isDown});
}

} // namespace lanternook
