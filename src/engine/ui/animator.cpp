#include "engine/ui/animator.h"

#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/scene/fields.h"

namespace lanternook {
namespace {

const ComponentTypes<Animator> Types;

} // namespace

void Animator::Play(std::string_view name) {
    _clip = FindClip(name);
    _time = 0;
    ++_playCount;
    _clip->Show(0);
}

void Animator::Stop() {
    _clip = nullptr;
    ++_playCount;
}

void Animator::Describe(Fields& fields) {
    fields("defaultClip", defaultClip);
    fields("spin", spin);
    fields("bob", bob);
    fields("drift", drift);
    fields("sway", sway);
    fields("pulse", pulse);
    fields("period", period);
    fields("phase", phase);
}

void Animator::OnLoaded() {
    if (period <= 0)
        throw ContentError("the period must be above 0");
    if (!defaultClip.empty())
        FindClip(defaultClip);
    for (const Ref<Node>& child : GetNode().Children())
        if (const auto* clip = child->FindComponent<Clip>(); clip && !clip->next.empty())
            FindClip(clip->next);
}

void Animator::OnEnable() {
    _idleTime = 0;
    if (!_clip && !defaultClip.empty())
        Play(defaultClip);
}

void Animator::OnDisable() {
    Stop();
    ShowIdle(0);
}

void Animator::OnUpdate() {
    if (_clip)
        Advance(Time::Delta());
}

// After the tweens, so as to ride on what they have set.
void Animator::OnLateUpdate() {
    if (spin != 0)
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + spin * Time::Delta(), 360.f));
    _idleTime = std::fmod(_idleTime + Time::Delta(), period);
    ShowIdle(std::sin(Radians(360 * (_idleTime / period + phase))));
}

Clip& Animator::FindClip(std::string_view name) const {
    for (const Ref<Node>& child : GetNode().Children())
        if (auto* const clip = child->FindComponent<Clip>(); clip && child->name == name)
            return *clip;
    throw ContentError(Format("'{}' has no clip named '{}'", GetNode().name, name));
}

void Animator::Advance(float seconds) {
    const int play = _playCount;
    const Clip& clip = *_clip;
    const float from = _time;
    const float to = _time += seconds;
    const bool isOver = to >= clip.duration;
    clip.Show(std::min(to, clip.duration));

    for (int i = 0; i < clip.GetNode().ChildCount(); ++i) {
        const auto* const event = clip.GetNode().Child(i).FindComponent<ClipEvent>();
        if (event && event->time >= from && (event->time < to || isOver))
            Guard(event->call);
        // The handler has stopped it, or played something else.
        if (_playCount != play)
            return;
    }
    if (!isOver)
        return;
    if (!clip.loop && clip.next.empty())
        return Stop();
    Play(clip.loop ? clip.GetNode().name : clip.next);
    Advance(to - clip.duration);
}

void Animator::ShowIdle(float swing) {
    Node& node = GetNode();
    if (bob != 0 || drift != 0) {
        const Vec2 position = node.AnchoredPosition();
        node.SetAnchoredPosition({_x.Ride(position.x, drift * swing), _y.Ride(position.y, bob * swing)});
    }
    if (sway != 0)
        node.SetRotation(_angle.Ride(node.Rotation(), sway * swing));
    if (pulse != 0) {
        const float factor = 1 + pulse * swing;
        node.SetScale({_scaleX.Ride(node.Scale().x, 0, factor), _scaleY.Ride(node.Scale().y, 0, factor)});
    }
}

float Animator::Rider::Ride(float current, float offset, float factor) {
    if (written != current)
        base = current;
    return written.emplace(base * factor + offset);
}

} // namespace lanternook
