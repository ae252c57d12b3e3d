#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"

#include <deque>
#include <optional>
#include <string>

struct ImGuiContext;

namespace lanternook {

/// The engine's side of the debug windows: it runs their frame, draws them, and offers them the input before the game
/// gets it. Dear ImGui is started by the first window that opens.
class DebugLayer {
public:
    static DebugLayer& Get();
    DebugLayer() = default;
    ~DebugLayer();

    void Step(float seconds);
    void Record(DrawList& list) const;

    // Each returns whether the input was taken, in which case the game must not see it.
    bool FingerDown(int id, Vec2 position);
    bool FingerMove(int id, Vec2 position);
    bool FingerUp(int id, Vec2 position);
    bool Wheel(Vec2 pointer, Vec2 notches);
    bool Type(std::string_view text);
    bool Press(Key key);
    void CancelFinger();
    bool WantsText() const;

private:
    friend class DebugUi;

    /// The library sees only states, so each change of the pointer or a key gets a frame of its own.
    struct Moment {
        Vec2 pointer;
        bool isDown = false;
        Vec2 wheel;
        std::optional<Key> key;
        std::string text;
    };

    void Start();
    void FeedMoment();
    /// Leaves the font pushed.
    void BeginWindow(float fontSize);
    std::optional<Vec2> DraggedPosition(const std::string& title) const;
    void Cover(const Rect& fromTopLeft) { _covered.push_back(fromTopLeft); }
    bool IsOverWindow(Vec2 position) const;
    Moment& NextMoment();

    Signal<> _drawing;
    ImGuiContext* _context = nullptr;
    Sprite _fontSheet;
    float _seconds = 0;
    bool _hasFrame = false;
    std::vector<Rect> _covered;
    std::optional<int> _finger;
    Moment _current;
    std::deque<Moment> _moments;
};

} // namespace lanternook
