#pragma once

#include "data/content/MagicSpellCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/NotificationBubble.h"

#include <functional>

/// One card of the spell strip.
class SpellPickerNode : public engine::Node, public GenericCCB {
public:
    using SelectedCallback = std::function<void(const MagicSpellCache::Data&, bool)>;

    static SpellPickerNode* createWithSpellData(const MagicSpellCache::Data& data);
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setData(const MagicSpellCache::Data& data);
    const MagicSpellCache::Data& getData() const { return m_data; }
    bool hasIcon() const { return m_hasIcon; }
    void setUnlocked(bool unlocked) { m_lockIcon->setVisible(!unlocked); }
    void setInUse(bool inUse) { m_inUseBanner->setVisible(inUse); }
    void setDisabled(bool disabled) { m_spellGreyMask->setVisible(disabled); }
    /// Shows or hides the tag of a spell that the player has not looked at yet.
    void setNew(bool isNew);
    void fadeInAttributeTag();
    void fadeOutAttributeTag();

    NotificationBubble* getNotificationBubble() const { return m_notificationBubble; }
    engine::Node* getLockIcon() const { return m_lockIcon; }
    engine::Node* getCountNode() const { return m_countNode; }
    engine::Node* getAttributeIcon() const { return m_attributeIcon; }
    engine::Label* getAttributeLabel() const { return m_attributeLabel; }
    engine::Node* getSpellAnchor() const { return m_spellAnchor; }
    engine::Node* getSpellGreyMask() const { return m_spellGreyMask; }

    SelectedCallback spellSelectedCallback;

private:
    void showIcon();

    MagicSpellCache::Data m_data;
    bool m_hasIcon = false;

    GenericCCBData<NotificationBubble> m_notificationBubble{this, "m_notificationBubble"};
    GenericCCBData<engine::Node> m_lockIcon{this, "m_lockIcon"};
    GenericCCBData<engine::Node> m_countNode{this, "m_countNode"};
    GenericCCBData<engine::Node> m_attributeIcon{this, "m_attributeIcon"};
    GenericCCBData<engine::Label> m_attributeLabel{this, "m_attributeLabel"};
    GenericCCBData<engine::Node> m_spellAnchor{this, "m_spellAnchor"};
    GenericCCBData<engine::Node> m_spellGreyMask{this, "m_spellGreyMask"};
    GenericCCBData<engine::Sprite> m_inUseBanner{this, "m_inUseBanner"};
    GenericCCBData<engine::Label> m_inUseLabel{this, "m_inUseLabel"};
};

/// A sprite of the frame, stretched to `size` and centred in a parent of that size. Null when the frame is missing.
engine::Sprite* createSpellIcon(const std::string& frameName, const engine::Size& size);
/// Makes a bubble the white counter of owned spells, which hides at zero.
void styleAsSpellCounter(NotificationBubble* bubble);
