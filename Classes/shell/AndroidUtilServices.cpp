#include "shell/AndroidUtil.h"

#include "liveops/VideoADsUtil.h"
#include "liveops/VungleManager.h"
#include "shell/Exports.h"
#include "social/SocialServices.h"

bool AndroidUtil::isAdAvailable(int placement) {
    return VideoADsUtil::getVideoADs() && VideoADsUtil::getVideoADsOffer(placement) && checkAdAvailable();
}

void Java_jp_dravik_zvkrealm_ZVKActivity_gpgsLoginCompleted(java::Env*, java::Object*, bool success) {
    AndroidUtil::isLoggingIntoGpgs = false;
    SocialServices::getInstance()->loginResult(success);
}

void Java_jp_dravik_zvkrealm_ZVKActivity_videoADsDone(java::Env*, java::Object*, bool watched) {
    VungleManager::adsDone(watched);
}
