/*
 * Declares the analytics manager and the C functions that reach it. The methods that send events
 * keep nothing of their own, while the purchase source, the last event and the queue are static
 * and so common to all instances.
 */
#pragma once

#include "liveops/IKontagentManager.h"

#include <deque>

/// Hands analytics events to the host's bridge class. A host that lacks a method just gets no event.
class KontagentManager : public IKontagentManager {
public:
    bool customEvent(const std::string& name) override;
    bool customEvent(const std::string& name, const KontagentParamMap& params) override;
    bool customEventRestApi(std::string name, const KontagentParamMap& params) override;
    bool revenueEvent(int amount) override;
    bool revenueEvent(int amount, const std::string& data) override;
    bool isFirstAppOpen() override;
    void setAppInstalled() override;

    // Stays in force until the next call, so a flow that ends must set PurchaseSourceNone itself
    // if later purchases are not to be counted under it.
    void setPurchaseSource(KontagentPurchaseSource source) override { s_purchaseSource = source; }
    KontagentPurchaseSource getPurchaseSource() const override { return s_purchaseSource; }
    void setLastEvent(KontagentLastEvent event) override { s_lastEvent = event; }
    KontagentLastEvent getLastEvent() const override { return s_lastEvent; }

    void addEventToBuffer(KontagentCustomEvent event) override;
    void sendAllBufferedEvents() override;
    std::string getKontagentId() override;

    static bool isValidEventName(const std::string& name);
    static void sendFbInviteEvent();

private:
    static KontagentPurchaseSource s_purchaseSource;
    // Static because sendFbInviteEvent, which has no instance, reads it.
    static KontagentLastEvent s_lastEvent;
    static std::deque<KontagentCustomEvent> s_buffer;
};

extern "C" {
// C linkage keeps these names unmangled, so they cannot be overloaded.
IKontagentManager* getKontagentManagerInstance();
void sendBufferedEventsWrapper(IKontagentManager* manager);
void sendFbInviteEventWrapper();
}
