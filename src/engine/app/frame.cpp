#include "engine/app/frame.h"

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/main_queue.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace lanternook {

void StepFrame(float seconds) {
    Time::Advance(seconds);
    MainQueue::Drain();
    Scene::Update();
    Routine::ResumeAll();
    StepTweens();
    Scene::LateUpdate();
    Scene::FinishFrame();
    Guard(Preferences::Commit);
    Audio::SetMuted(Time::IsFrozen() || !Application::HasFocus());
}

} // namespace lanternook
