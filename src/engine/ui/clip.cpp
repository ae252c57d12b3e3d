/*
 * Reads lists of keys from template text and poses nodes from them. `Clip::Show` hands a time to
 * the track on each direct child, and the track sets those properties of its node that have keys.
 * The pose comes from the time alone, with no memory of earlier calls, so a clip can be shown at
 * any moment in any order.
 */
#include "engine/ui/clip.h"

#include "engine/assets/content.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace lanternook {

template <class T>
void ReadField(std::string_view text, Keys<T>& track, Node& node) {
    for (const std::string& word : Words(text)) {
        // The colon parts the pieces, so "0:1 0.5:3" makes two keys, and a value cannot hold a
        // colon itself.
        const std::vector<std::string> parts = Split(word, ':');
        if (parts.size() != 2 && parts.size() != 3)
            detail::ThrowBadField("time:value or time:value:Ease", word);
        auto& key = track.keys.emplace_back();
        ReadField(parts[0], key.time, node);
        ReadField(parts[1], key.value, node);
        if (parts.size() == 3)
            ReadField(parts[2], key.ease, node);
    }
    // `KeyAt` searches by halves and needs this order. Equal times pass, and make a jump: at that
    // very time the later of the two keys holds.
    if (!std::ranges::is_sorted(track.keys, {}, &Keys<T>::Key::time))
        detail::ThrowBadField("list of keys in order of time", text);
}

namespace {

const ComponentTypes<Clip, ClipTrack, ClipEvent> Types;

/// The last key at or before `time`, or else the first.
template <class T>
auto KeyAt(const Keys<T>& track, float time) {
    // The track must have at least one key, or the result points at nothing; `ClipTrack::Show`
    // checks that first.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Keys<T>::Key::time);
    return next == track.keys.begin() ? next : next - 1;
}

template <class T>
T Blend(const Keys<T>& track, float time, const Easing& usualEase) {
    // With keys 0:10 and 2:20 and a linear ease, time 1 is halfway and gives 15. From the last key
    // on, its value holds.
    const auto key = KeyAt(track, time);
    const auto next = key + 1;
    if (next == track.keys.end())
        return key->value;
    const Easing& ease = next->ease ? *next->ease : usualEase;
    return Lerp(key->value, next->value, ease(InverseLerp(key->time, next->time, time)));
}

// A group wins over a graphic on the same node, so the fade then takes in everything below it too.
void SetAlpha(const Node& node, float alpha) {
    if (auto* const group = node.FindComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else
        node.GetComponent<Graphic>().SetAlpha(alpha);
}

Sprite& SpriteOf(const Node& node) {
    auto* const renderer = node.FindComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : node.GetComponent<Image>().sprite;
}

} // namespace

// A property without keys is left alone, so other code may drive it while the clip plays. Sprites
// and visibility cannot be blended and switch at their keys.
void ClipTrack::Show(float time) const {
    if (!_node)
        return;
    if (!_position.keys.empty())
        _node->SetAnchoredPosition(Blend(_position, time, _ease));
    if (!_scale.keys.empty())
        _node->SetScale(Blend(_scale, time, _ease));
    if (!_rotation.keys.empty())
        _node->SetRotation(Blend(_rotation, time, _ease));
    if (!_alpha.keys.empty())
        SetAlpha(*_node, Blend(_alpha, time, _ease));
    if (!_sprite.keys.empty())
        SpriteOf(*_node) = KeyAt(_sprite, time)->value;
    if (!_active.keys.empty())
        _node->SetActive(KeyAt(_active, time)->value);
}

void ClipTrack::Describe(Fields& fields) {
    fields("node", _node);
    fields("ease", _ease);
    fields("position", _position);
    fields("zoom", _scale);
    fields("angle", _rotation);
    fields("alpha", _alpha);
    fields("sprite", _sprite);
    fields("shown", _active);
}

void ClipEvent::Describe(Fields& fields) {
    fields("time", time);
    fields("call", call);
}

void Clip::Show(float time) const {
    for (int i = 0; i < GetNode().ChildCount(); ++i)
        if (const auto* track = GetNode().Child(i).FindComponent<ClipTrack>())
            track->Show(time);
}

void Clip::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("next", next);
}

void Clip::OnLoaded() {
    if (duration <= 0)
        throw ContentError("the duration must be above 0");
    // A clip is data: hidden, it takes no place in a layout.
    SetActive(false);
}

} // namespace lanternook
