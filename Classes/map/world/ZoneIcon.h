#pragma once

#include "map/world/ZoneIconStar.h"

#include <vector>

/// A zone's button on the world map, with its stars, the chest of a reward still to be found, and the animations that
/// show what the last visit earned.
class ZoneIcon : public engine::Node, public GenericCCB {
public:
    /// The values of PlayerData::getStarsFromLastGame().
    enum StarState { NOT_EARNED = 0, JUST_EARNED = 1, EARNED_BEFORE = 2 };

    using TouchCallback = std::function<void(ZoneIcon*, engine::ControlEvent)>;
    using AnimationCallback = std::function<void(bool)>;

    static ZoneIcon* create() { return engine::createObject<ZoneIcon>(); }
    static ZoneIcon* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    virtual void setupIcon(int zoneId, int sectionId, const std::string& label, const TouchCallback& callback);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    virtual int getZoneId() const { return m_zoneId; }
    virtual int getSectionId() const { return m_sectionId; }
    ZVControlButton* getButton() const { return m_zoneButton; }

    void setEnabled(bool enabled);
    /// Shows the stars as they were before the last visit.
    void setStarIcons(const std::vector<int>& states);
    void setZoneIconBGNormal();
    void setZoneIconLocked();

    /// Asked of a disabled icon, these two wait until it is enabled.
    void setChestAnimationLoopEnabled(bool enabled);
    void setThrobEnabled(bool enabled);
    engine::Action* getChestAnimation();

    /// One animation plays at a time, and ends by calling back with false.
    void playStarFlashAnim(const std::vector<int>& states, const AnimationCallback& callback);
    void playZoneCompleteAnim(const AnimationCallback& callback);
    void playNewZoneAnim(const AnimationCallback& callback);
    void playStarburstAnim();

private:
    static constexpr const char* NORMAL_FRAME = "worldmap_node.png";
    static constexpr const char* CLEARED_FRAME = "worldmap_node_cleared.png";

    bool hidesReward() const;
    void showChest(bool accessible);
    void setBackground(const char* frame);
    void styleTitle(bool accessible);
    void startThrob();
    void stopThrob();

    engine::Vec2 centre() const { return getContentSize() / 2; }
    void showBanner(const std::string& text, const char* sound, const engine::Vec2& position, float startScale,
                    float exitTime, void (ZoneIcon::*shown)());
    engine::Sprite* addOverlay(const char* frame);
    void finishAnimation();
    void flashAnimDone(float);
    void shimmerAnimDone(float);
    void monstersDefeatedAnimDone();
    void completedBgFadeAnimDone();
    void newZoneAnimDone();
    void newZoneBgFadeAnimDone();

    int m_zoneId = 0;
    int m_sectionId = 0;
    TouchCallback m_touchCallback;

    engine::Sprite* m_chest = nullptr;
    engine::Handle<engine::Action> m_chestAnimation;
    engine::Sprite* m_glow = nullptr;
    bool m_throbPending = false;
    bool m_chestLoopPending = false;

    AnimationCallback m_animationCallback;
    bool m_allStars = false;
    /// The banner, overlays and sparkle of the animation that plays.
    std::vector<engine::Handle<engine::Node>> m_temporaryNodes;

    GenericCCBData<ZVControlButton> m_zoneButton{this, "m_zoneButton"};
    std::vector<GenericCCBData<ZoneIconStar>> m_stars = numberedMembers<ZoneIconStar>("m_star", 0, 2);
    GenericCCBData<engine::Node> m_chestNode{this, "m_chestNode"};
    GenericCCBData<engine::Node> m_animatableNode{this, "m_animatableNode"};
};
