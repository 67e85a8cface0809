#pragma once

#include "engine/scene/Sprite.h"
#include "liveops/DailyBonusItemInfo.h"
#include "shell/scenes/GenericCCB.h"

#include <functional>

/// A prize card of the daily bonus and of the game after a zone. It is centred on its origin, and starts face down.
class DailyBonusPickerCard : public engine::Node, public GenericCCB {
public:
    using PickCallback = std::function<void(const int&)>;

    static DailyBonusPickerCard* create() { return engine::createObject<DailyBonusPickerCard>(); }
    static DailyBonusPickerCard* createCCB();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    int getCardId() const { return m_cardId; }
    /// With `startBlink`, the card begins to flash a second later.
    void setCardIdandCallback(int id, const PickCallback& onPick, bool startBlink);
    void enableButton(bool on) { m_back->setIgnoringTouches(!on); }
    /// A picked card turns up with the brighter face.
    void setToPicked(bool picked) { m_picked = picked; }
    /// Takes one or two items. The amount of coins or gems shows only for one.
    void setItemImg(const std::vector<DailyBonusItemInfo>& items, bool withAmount);
    /// Holds the face's pictures; emptied by every `setItemImg`.
    engine::Node* getItemAnchor() const { return m_itemAnchor.get(); }

    void startFlash(float unused = 0);
    void stopFlash();
    /// Three quick flashes.
    void flashFast();
    void flip(bool faceUp, const std::function<void()>& done = {});
    /// The second half of a flip.
    void flipOut(bool faceUp, const std::function<void()>& done = {});

private:
    void showGlow();

    int m_cardId = 0;
    PickCallback m_pickCallback;
    bool m_picked = false;

    GenericCCBData<engine::Node> m_cardNode{this, "cardNode"};
    GenericCCBData<engine::Node> m_itemAnchor{this, "itemImgAnchor"};
    GenericCCBData<engine::Sprite> m_frontNotSelected{this, "cardFrontNotSelected"};
    GenericCCBData<engine::Sprite> m_frontSelected{this, "cardFrontSelected"};
    GenericCCBData<ZVControlButton> m_back{this, "cardBack"};
    GenericCCBData<engine::Sprite> m_glow{this, "cardGlow"};
};
