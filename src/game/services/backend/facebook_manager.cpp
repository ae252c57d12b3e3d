/*
 * Reports the app as opened, at once if the social SDK already runs, otherwise from its start
 * callback, which checks again that it started.
 */
#include "game/services/backend/facebook_manager.h"

#include "device/social.h"

namespace lanternook {
namespace {

void ActivateIfStarted() {
    if (Device::Social().IsStarted())
        Device::Social().ActivateApp();
}

} // namespace

void FacebookManager::Initialize() {
    if (Device::Social().IsStarted())
        Device::Social().ActivateApp();
    else
        Device::Social().Start(ActivateIfStarted);
}

} // namespace lanternook
