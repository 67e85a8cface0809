/*
 * Sends analytics events to a Java bridge class and keeps a queue of events until they are asked
 * for. Events with parameters go through send, both at once and from the queue. The exported
 * functions at the end let the host flush the queue through the app's manager, or report a
 * Facebook invite through static state that needs no instance. The answers of the bridge to events
 * do not change what the event methods return.
 */
#include "liveops/KontagentManager.h"

#include "BuildSettings.h"
#include "java/Bridge.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/Exports.h"
#include "shell/ZVApp.h"

namespace {

constexpr const char* BRIDGE = "jp/dravik/zvkrealm/KontagentBridge";
constexpr std::size_t MAX_NAME_LENGTH = 31;
constexpr const char* NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890-_";

// The fields go over by position and are all strings, so swapping two of them would still compile
// but put values under the wrong parameter.
void send(const std::string& name, const KontagentParamMap& params) {
    java::call<bool>(BRIDGE, "customEvent", name, params.level, params.value, params.st1, params.st2, params.st3,
                     params.data);
}

} // namespace

KontagentPurchaseSource KontagentManager::s_purchaseSource = PurchaseSourceNone;
KontagentLastEvent KontagentManager::s_lastEvent = LastEventNone;
std::deque<KontagentCustomEvent> KontagentManager::s_buffer;

bool KontagentManager::customEvent(const std::string& name) {
    java::call<bool>(BRIDGE, "customEvent", name);
    return false;
}

// True means that the event was handed on, not that the host accepted it.
bool KontagentManager::customEvent(const std::string& name, const KontagentParamMap& params) {
    send(name, params);
    return true;
}

bool KontagentManager::customEventRestApi(std::string, const KontagentParamMap&) {
    return false;
}

bool KontagentManager::revenueEvent(int amount) {
    java::call<bool>(BRIDGE, "revenueEvent", amount);
    return true;
}

bool KontagentManager::revenueEvent(int amount, const std::string&) {
    return revenueEvent(amount);
}

// When the bridge gives no answer, this counts as not being the first opening.
bool KontagentManager::isFirstAppOpen() {
    return java::call<bool>(BRIDGE, "isFirstAppOpen").value_or(false);
}

void KontagentManager::setAppInstalled() {
    java::call(BRIDGE, "setAppInstalled");
}

void KontagentManager::addEventToBuffer(KontagentCustomEvent event) {
    s_buffer.push_back(std::move(event));
}

void KontagentManager::sendAllBufferedEvents() {
    while (!s_buffer.empty()) {
        // Taken off the queue before it is sent, so a nested flush would go on with the next event
        // and not repeat this one. An event added meanwhile is still sent by this loop.
        const KontagentCustomEvent event = std::move(s_buffer.front());
        s_buffer.pop_front();
        send(event.name, event.params);
    }
}

std::string KontagentManager::getKontagentId() {
    return java::call<std::string>(BRIDGE, "getKontagentId").value_or("");
}

// A name of 31 characters passes and one of 32 fails. An empty name passes too, as it breaks
// neither rule.
bool KontagentManager::isValidEventName(const std::string& name) {
    return name.size() <= MAX_NAME_LENGTH && name.find_first_not_of(NAME_CHARACTERS) == std::string::npos;
}

void KontagentManager::sendFbInviteEvent() {
    AnalyticsEvent("Invite_Sent").value(1).subtypes("Social", "Facebook").send();
    // The last event is not reset here, so later invites count for the energy funnel too until
    // setLastEvent stores something else.
    if (s_lastEvent == LastEventEnergyInvite)
        AnalyticsEvent("Energy_FB_InviteFriendsSuccess").levelZone().funnel("Energy").withZoneAndBattle().send();
}

IKontagentManager* getKontagentManagerInstance() {
    return ZVApp::getKontagentManager();
}

void sendBufferedEventsWrapper(IKontagentManager* manager) {
    manager->sendAllBufferedEvents();
}

void sendFbInviteEventWrapper() {
    KontagentManager::sendFbInviteEvent();
}

const char* Java_jp_dravik_zvkrealm_KontagentBridge_getApiKey(java::Env*, java::Object*) {
    return settings::ANALYTICS_KEY;
}

void Java_jp_dravik_zvkrealm_KontagentBridge_sendBufferedEvents(java::Env*, java::Object*) {
    ZVApp::getKontagentManager()->sendAllBufferedEvents();
}

void Java_jp_dravik_zvkrealm_KontagentBridge_sendFbInviteEvent(java::Env*, java::Object*) {
    KontagentManager::sendFbInviteEvent();
}
