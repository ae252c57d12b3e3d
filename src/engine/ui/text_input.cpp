/*
 * Edits one line of text that a label displays, with a caret that counts characters, not bytes.
 * One global `Keyboard` holds the focus, so at most one input has it. Typing, deleting and
 * `SetText` all end in `Replace`, which filters and cuts the new text, moves the caret and reports
 * a change; `Show` then brings label, placeholder and caret into line. The label must be set, as
 * `Show` uses it unchecked.
 */
#include "engine/ui/text_input.h"

#include "engine/core/global.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lanternook {
namespace {

const ComponentTypes<TextInput> Types;

constexpr float BlinkPeriod = 1;
/// In font sizes.
constexpr Vec2 CaretSize{0.08f, 1.15f};

struct Keyboard {
    Ref<TextInput> focus;
};

int LengthOf(std::string_view text) {
    return static_cast<int>(CountCharacters(text));
}

} // namespace

void TextInput::SetText(std::string_view text) {
    // Goes the way of typed text, so the limit applies and `changed` may fire, but `interactable`
    // is not asked.
    Replace(0, LengthOf(_text), text);
}

void TextInput::Focus() {
    // The old input must blur while it still holds the focus, or `Blur` would return early and
    // leave its caret showing.
    if (TextInput* const other = Focused())
        other->Blur();
    Global<Keyboard>().focus = this;
    _caret = LengthOf(_text);
    Show();
}

void TextInput::Blur() {
    if (Focused() != this)
        return;
    Global<Keyboard>().focus = nullptr;
    Show();
}

TextInput* TextInput::Focused() {
    return Global<Keyboard>().focus.Get();
}

void TextInput::Type(std::string_view text) {
    if (interactable)
        Replace(_caret, _caret, text);
}

void TextInput::Press(Key key) {
    if (!interactable)
        return;
    // Both are clamped, so Backspace at the start and Delete at the end replace an empty range and
    // change nothing.
    const int before = std::max(_caret - 1, 0);
    const int after = std::min(_caret + 1, LengthOf(_text));
    switch (key) {
    case Key::Backspace: return Replace(before, _caret, "");
    case Key::Delete: return Replace(_caret, after, "");
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(after);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(LengthOf(_text));
    case Key::Escape: return Blur();
    // The focus is given up first, so a listener to `submitted` may focus an input without losing
    // it again.
    case Key::Enter: Blur(); return submitted();
    }
}

void TextInput::Describe(Fields& fields) {
    fields("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields("limit", limit);
    fields("interactable", interactable);
}

void TextInput::OnCreate() {
    Node& label = _label->GetNode();
    // A template may bring its own caret, whose look is then left alone.
    _caretNode = label.Find("caret");
    if (!_caretNode) {
        _caretNode = Node::Create("caret", label);
        _caretNode->AddComponent<Image>().SetColor(_label->GetColor());
        _caretNode->SetAnchors({0, 0.5f}, {0, 0.5f});
        _caretNode->SetSizeDelta(CaretSize * _label->fontSize);
    }
    Show();
}

void TextInput::OnUpdate() {
    // Visible for the first half of each period. `Show` sets the time back to 0, so the caret
    // stays lit during typing.
    _blinkTime = std::fmod(_blinkTime + Time::Delta(Clock::Real), BlinkPeriod);
    _caretNode->SetActive(Focused() == this && _blinkTime < BlinkPeriod / 2);
}

void TextInput::OnPointerDown() {
    if (interactable && CanvasGroup::AllowsInteraction(GetNode()))
        Focus();
}

void TextInput::Replace(int first, int last, std::string_view text) {
    std::string typed(text);
    // Drops control characters such as line breaks. The byte must be unsigned, or the bytes of
    // longer UTF-8 characters could count as negative and be dropped too.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    // What is replaced makes room: with a limit of 10 and 8 characters, replacing 3 leaves space
    // for 10 - 8 + 3 = 5. The cut falls between characters, never inside one.
    if (limit > 0)
        typed.resize(FirstCharacters(typed, std::max(limit - LengthOf(_text) + last - first, 0)).size());

    const std::string old = _text;
    const std::size_t start = FirstCharacters(old, first).size();
    _text.replace(start, FirstCharacters(old, last).size() - start, typed);
    MoveCaret(first + LengthOf(typed));
    // Fires last, when caret and label are up to date, and with a copy, so a listener may set the
    // text again.
    if (_text != old)
        changed(std::string(_text));
}

void TextInput::MoveCaret(int place) {
    _caret = place;
    Show();
}

void TextInput::Show() {
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
    _blinkTime = 0;
    // The label briefly holds just the part before the caret, to measure where the caret belongs.
    _label->SetText(std::string(FirstCharacters(_text, _caret)));
    const float caretX = _label->PreferredSize().x;
    _label->SetText(_text);
    // There is no caret before `OnCreate`, though the text may already be set.
    if (!_caretNode)
        return;

    // A line that is too long for the label is drawn smaller.
    const float shrink = std::min(_label->GetNode().Size().x / std::max(_label->PreferredSize().x, 1.f), 1.f);
    // A text 400 wide in a label of 200 is halved, so a caret measured at 100 goes to 50.
    _caretNode->SetAnchoredX(caretX * shrink);
    _caretNode->SetActive(Focused() == this);
}

} // namespace lanternook
