/*
 * Fixes the order of work within a frame, and records the picture separately.
 */
#include "engine/app/frame.h"

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/main_queue.h"
#include "engine/debug/debug_layer.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/stage.h"

namespace lanternook {

void StepFrame(float seconds) {
    Time::Advance(seconds);
    InputFeed::BeginFrame();
    // Results of background work arrive here, before the scene's update, so the game can use them
    // in the same frame.
    MainQueue::Drain();
    Scene::Update();
    Routine::ResumeAll();
    StepTweens();
    Scene::LateUpdate();
    DebugLayer::Get().Step(Time::Delta(Clock::Real));
    Scene::FinishFrame();
    // Comes after the updates, routines and tweens, so that the layouts take in what those
    // changed.
    RebuildLayouts();
    Guard(Preferences::Commit);
    // Set anew in each frame from the current state, so nothing has to listen for changes of
    // focus.
    Audio::SetMuted(Time::IsFrozen() || !Application::HasFocus());
}

void RecordFrame(DrawList& list) {
    list.Clear();
    // The stage goes into the list first and the debug layer after it.
    Stage::Survey().Draw(list);
    DebugLayer::Get().Record(list);
}

} // namespace lanternook
