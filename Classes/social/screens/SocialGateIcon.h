#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

/// The gate between two worlds on the world map.
class SocialGateIcon : public engine::Node, public GenericCCB {
public:
    using TouchCallback = std::function<void(SocialGateIcon*, engine::ControlEvent)>;

    static SocialGateIcon* createCCB();

    void setupIcon(const std::string& gateId, int blockingZoneId, const TouchCallback& callback);
    std::string getSocialGateId() const;
    int getBlockingZoneId() const;
    /// The locked gate.
    ZVControlButton* getButton() const;
    engine::Sprite* getUnlockedSprite() const;
    void toggleParticles(bool on);
    void setFBProfileImgWhoSentKey();
};
