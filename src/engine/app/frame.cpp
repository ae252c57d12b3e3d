#include "engine/app/frame.h"

#include "engine/core/console.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace lanternook {

void StepFrame(float seconds) {
    Time::Advance(seconds);
    Scene::Update();
    Routine::ResumeAll();
    StepTweens();
    Scene::LateUpdate();
    Scene::FinishFrame();
    Guard(Preferences::Commit);
}

} // namespace lanternook
