#pragma once

#include "liveops/KontagentParamMap.h"

/// Where the running purchase flow was started; it decides which funnel a purchase is counted in.
enum KontagentPurchaseSource {
    PurchaseSourceNone = 0,
    PurchaseSourceBattleLost = 1,
    PurchaseSourceGateNotEnoughGems = 2,
    PurchaseSourceEnergy = 3,
    PurchaseSourcePayToBattle = 4,
};

/// The last thing the player did that a later event depends on.
enum KontagentLastEvent {
    LastEventNone = 0,
    LastEventContinueAccount = 1,
    LastEventEnergyInvite = 2,
};

/// The analytics service. Engine thread only.
class IKontagentManager {
public:
    virtual ~IKontagentManager() = default;

    virtual bool customEvent(const std::string& name) = 0;
    virtual bool customEvent(const std::string& name, const KontagentParamMap& params) = 0;
    virtual bool customEventRestApi(std::string name, const KontagentParamMap& params) = 0;
    virtual bool revenueEvent(int amount) = 0;
    virtual bool revenueEvent(int amount, const std::string& data) = 0;
    virtual bool isFirstAppOpen() = 0;
    virtual void setAppInstalled() = 0;

    virtual void setPurchaseSource(KontagentPurchaseSource source) = 0;
    virtual KontagentPurchaseSource getPurchaseSource() const = 0;
    virtual void setLastEvent(KontagentLastEvent event) = 0;
    virtual KontagentLastEvent getLastEvent() const = 0;

    /// Holds the event until the host asks for the buffered ones.
    virtual void addEventToBuffer(KontagentCustomEvent event) = 0;
    virtual void sendAllBufferedEvents() = 0;
    virtual std::string getKontagentId() = 0;
};
