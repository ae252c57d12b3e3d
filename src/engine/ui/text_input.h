#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace lanternook {

/// One line that the player types, shown in the left-aligned `Text` named "label". A tap gives it the focus; Enter,
/// Escape or a tap elsewhere takes it away.
class TextInput : public Component, public PointerListener {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    void Focus();
    void Blur();
    /// The input that has the focus, or null.
    static TextInput* Focused();
    void Type(std::string_view text);
    void Press(Key key);

    void Describe(Fields& fields) override;

    /// In characters; 0 for none.
    int limit = 0;
    bool interactable = true;
    /// Whoever changed it.
    Signal<const std::string&> changed;
    /// On Enter.
    Signal<> submitted;

private:
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void OnUpdate() override;
    void OnPointerDown() override;

    /// Puts `text` in place of the characters from `first` up to `last`, and the caret after it.
    void Replace(int first, int last, std::string_view text);
    void MoveCaret(int place);
    void Show();

    Ref<Text> _label;
    Ref<Node> _placeholder;
    Ref<Node> _caretNode;
    std::string _text;
    /// In characters.
    int _caret = 0;
    float _blinkTime = 0;
};

} // namespace lanternook
