#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"
#include "social/screens/KeySenders.h"

/// The gate between two worlds on the world map.
class SocialGateIcon : public engine::Node, public GenericCCB {
public:
    using TouchCallback = std::function<void(SocialGateIcon*, engine::ControlEvent)>;

    static SocialGateIcon* createCCB();

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// The callback gets every event of the locked gate.
    void setupIcon(const std::string& gateId, int blockingZoneId, const TouchCallback& callback);
    std::string getSocialGateId() const { return m_gateId; }
    /// The zone behind the gate.
    int getBlockingZoneId() const { return m_blockingZoneId; }
    /// The locked gate.
    ZVControlButton* getButton() const { return m_gateLocked; }
    /// Covers the locked gate.
    engine::Sprite* getUnlockedSprite() const { return m_gateUnlocked; }
    void displayUnlocked(bool unlocked) { m_gateUnlocked->setVisible(unlocked); }
    void toggleParticles(bool on);
    /// For the icon of the player's current gate only.
    void setFBProfileImgWhoSentKey();

private:
    static constexpr int FIRES = 3;

    std::string m_gateId;
    int m_blockingZoneId = 0;
    TouchCallback m_touchCallback;
    std::vector<engine::WeakHandle<engine::Node>> m_particles;
    bool m_particlesOn = false;

    GenericCCBData<ZVControlButton> m_gateLocked{this, "m_gateLocked"};
    GenericCCBData<engine::Sprite> m_gateUnlocked{this, "m_gateUnlocked"};
    std::vector<GenericCCBData<engine::Node>> m_fbIcons =
        numberedMembers<engine::Node>("m_fbIcon", 0, GATE_KEYS_NEEDED - 1);
    std::vector<GenericCCBData<engine::Node>> m_particleAnchors =
        numberedMembers<engine::Node>("m_particleAnchor", 0, FIRES - 1);
};
