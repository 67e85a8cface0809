#pragma once

/// The ad-attribution service, told of every store purchase.
class IAdXManager {
public:
    virtual ~IAdXManager() = default;
    virtual void revenueEvent(float price) = 0;
};

/// This platform attributes no ads.
class AdXManager : public IAdXManager {
public:
    void revenueEvent(float) override {}
};
