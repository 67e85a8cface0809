#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "map/session/ZoneSession.h"
#include "shell/popups/PopupBase.h"
#include "shop/ItemType.h"

/// Announces the zone session's next queued reward, then flies its picture to where the HUD counts it.
class LootPopup : public PopupBase {
public:
    static LootPopup* create() { return engine::createObject<LootPopup>(); }
    static LootPopup* createCCB() { return loadPopup<LootPopup>("LootPopup.ccbi"); }
    /// Drops the shown rewards from the queue, and flies the picture, if there is one, between two world points.
    static void createMovingLootSequence(engine::Sprite* picture, const engine::Vec2& start, const engine::Vec2& end);

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    using RewardType = ZoneSession::RewardType;

    /// These place the reward's picture and give it, or null when it is missing.
    engine::Sprite* showReward(RewardType type, const engine::Value& value);
    engine::Sprite* showItem(RewardType type, const std::string& id);
    engine::Sprite* showTile(ItemType type, engine::Sprite* picture, const std::string& name);
    engine::Sprite* showCounted(const char* file, bool withQuantity);
    engine::Sprite* showCurrency(const char* frame);
    engine::Sprite* showTreasure(const std::string& frame);
    void layOutTexts();

    int m_quantity = 0;
    /// Null when nothing flies.
    engine::Handle<engine::Sprite> m_flyPicture;
    engine::Vec2 m_flyTarget;

    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_footer{this, "m_footer"};
    GenericCCBData<engine::Label> m_quantityLabel{this, "m_quantity"};
    GenericCCBData<engine::Node> m_leftAligned{this, "m_leftAligned"};
    GenericCCBData<engine::Node> m_centered{this, "m_centered"};
    GenericCCBData<engine::Node> m_container{this, "m_container"};
    GenericCCBData<engine::Node> m_item{this, "m_item"};
    GenericCCBData<engine::Sprite> m_starburst{this, "m_starburst"};
    GenericCCBData<engine::Sprite> m_treasureSprite{this, "m_treasureSprite"};
    GenericCCBData<ZVControlButton> m_acceptButton{this, "m_acceptButton"};
};
