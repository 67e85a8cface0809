/*
 * Pauses the music, shows a video through the Android host and reports the outcome to a stored
 * callback, which adsDone() reaches by way of the engine thread.
 */
#include "liveops/VungleManager.h"

#include "engine/core/Scheduler.h"
#include "rurered/RUReredManager.h"
#include "shell/AndroidUtil.h"

#include <utility>

VungleManager::Callback VungleManager::callback;
int VungleManager::s_musicLabel = 0;

bool VungleManager::playAd(bool, Callback onEnd, int offerId) {
    callback = std::move(onEnd);
    if (!AndroidUtil::isAdAvailable(offerId)) {
        report(Status::Unavailable);
        return false;
    }
    s_musicLabel = RUReredManager::getInstance()->getCurrentBGMLabel();
    RUReredManager::getInstance()->pauseBGM();
    AndroidUtil::showVungle();
    return true;
}

void VungleManager::adsDone(bool) {
    RUReredManager::getInstance()->resumeBGM();
    engine::postToEngineThread([] {
        if (!callback)
            return;
        RUReredManager::getInstance()->keepBGM(s_musicLabel);
        report(Status::Finished);
    });
}

void VungleManager::report(Status status) {
    // The stored callback is emptied before it is called, so it can start another video without
    // its new callback being lost.
    if (const Callback onEnd = std::exchange(callback, nullptr))
        onEnd(status);
}
