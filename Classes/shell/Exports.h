#pragma once

#include "java/Types.h"

#include <cstdint>
#include <string>

/// The entry points that the host calls by name. Each is defined beside the class that it reaches, in a file that
/// includes this one, so that both sides agree on the types. All are called on the engine thread.
extern "C" {

/// Creates the application delegate. The host calls it once the view exists, and then launches the application.
void zavrelikInit(java::Env*, java::Object*);

void Java_jp_dravik_zvkrealm_ZVKActivity_gpgsLoginCompleted(java::Env*, java::Object*, bool success);
void Java_jp_dravik_zvkrealm_ZVKActivity_videoADsDone(java::Env*, java::Object*, bool watched);
void Java_jp_dravik_zvkrealm_ZVKActivity_versionUtilOptionalUpgradeResponse(java::Env*, java::Object*,
                                                                            std::int32_t button);
void Java_jp_dravik_zvkrealm_ZVKActivity_versionUtilMandatoryUpgradeResponse(java::Env*, java::Object*,
                                                                             std::int32_t button);
void Java_jp_dravik_zvkrealm_ZVKActivity_notifyDeviceIdToCPP(java::Env*, java::Object*, const std::string& id);
void Java_jp_dravik_zvkrealm_ZVKActivity_movieDone(java::Env*, java::Object*);
void Java_jp_dravik_zvkrealm_ZVKActivity_onHit(java::Env*, java::Object*);

/// The text lasts for the life of the process.
const char* Java_jp_dravik_zvkrealm_KontagentBridge_getApiKey(java::Env*, java::Object*);
void Java_jp_dravik_zvkrealm_KontagentBridge_sendBufferedEvents(java::Env*, java::Object*);
void Java_jp_dravik_zvkrealm_KontagentBridge_sendFbInviteEvent(java::Env*, java::Object*);

void Java_jp_dravik_zvkrealm_PlayHavenBridge_handleCallback(java::Env*, java::Object*, const std::string& placement,
                                                            const std::string& event, const std::string& product);
void Java_jp_dravik_zvkrealm_PlayHavenBridge_setCurrentPlayHavenDeeplink(java::Env*, java::Object*,
                                                                         const std::string& link);
}
