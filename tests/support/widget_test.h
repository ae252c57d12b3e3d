/*
 * Gives a test its own content folder, in which fonts, sprites and text are links to the real ones
 * and `screens` holds only what the test writes. Show writes a template there and instantiates it,
 * The finds a part of it by reference, and the touch helpers feed the input and run frames. Show
 * has to come before The, which looks things up from `_root`.
 */
#pragma once

#include "engine/assets/content.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"

#include <fstream>

namespace lanternook {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}

// Compares by straight distance, not by axis: 0.03 off on both axes is about 0.042 and passes,
// 0.04 off on both is about 0.057 and fails.
MATCHER_P2(IsAt, x, y, "") {
    return Distance(arg, {float(x), float(y)}) < 0.05f;
}

/// Shows one template, written in the test, with the game's real sprites and fonts, and touches it as a player would.
class WidgetTest : public EngineTest {
protected:
    static constexpr Vec2 Middle = Screen::ReferenceSize / 2;

    WidgetTest() {
        // Has to run before SetFolder, while Content::Path still leads to the real folder. The
        // targets are made absolute because a relative link would be resolved from the temporary
        // folder.
        for (const char* const borrowed : {"fonts", "sprites", "text"})
            create_directory_symlink(absolute(Content::Path(borrowed)), _folder.Path() / borrowed);
        create_directory(_folder.Path() / "screens");
        Content::SetFolder(_folder.Path());
    }

    void Write(const std::string& name, std::string_view xml) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and Show can load it straight away.
        std::ofstream(_folder.Path() / "screens" / (name + ".xml")) << xml;
    }

    void Show(std::string_view xml) {
        Write("Test", xml);
        _root = Prefab::Named("Test").Instantiate(nullptr);
    }

    template <class T = Node>
    T& The(std::string_view name) {
        return detail::As<T>(detail::ResolveReference(*_root, name));
    }

    // Down and up are both fed before the one frame runs, unlike Drag, which gives the press a
    // frame of its own.
    static void Tap(Vec2 point) {
        InputFeed::FingerDown(0, point);
        InputFeed::FingerUp(0, point);
        Frame();
    }

    /// Leaves the finger down.
    static void Drag(Vec2 from, Vec2 by) {
        constexpr int Steps = 10;
        InputFeed::FingerDown(0, from);
        Frame();
        for (int step = 1; step <= Steps; ++step) {
            InputFeed::FingerMove(0, from + by * float(step) / Steps);
            Frame();
        }
    }

    static void Lift(Vec2 point) {
        InputFeed::FingerUp(0, point);
        Frame();
    }

    static DrawList Drawing() {
        DrawList list;
        RecordFrame(list);
        return list;
    }

private:
    TemporaryFolder _folder;
    Ref<Node> _root;
};

} // namespace lanternook
