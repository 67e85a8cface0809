/*
 * Declares a scene panel that keeps a fixed set of prize buttons and refills them instead of
 * creating new ones. A caller creates the panel, fills it with loadLootTable and calls start to
 * let the player close it. Later changes of content need loadPrizes alone.
 */
#pragma once

#include "engine/text/Label.h"
#include "tower/PrizeButton.h"

/// The panel that lists the first ten prizes of a floor, under a banner while an event doubles the rare ones.
class LootTable : public engine::Node, public GenericCCB {
public:
    static LootTable* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// For the first showing; `loadPrizes` is for the later ones.
    void loadLootTable(const std::string& title, const std::string& environment, const std::vector<PrizeData>& prizes,
                       const std::function<void()>& onClose);
    void loadPrizes(const std::string& title, const std::vector<PrizeData>& prizes);
    // Needed again after a close, which leaves the button disabled.
    void start() { m_closeButton->setEnabled(true); }
    void resynchronizeCallables();

private:
    // The members are numbered from 0, so the last one is 9. Prizes beyond this count are not
    // shown.
    static constexpr int PRIZE_COUNT = 10;

    void addGradientDescription();
    void addBannerText(engine::Label* placeholder, const std::string& text, float size);
    void updateBanner();
    void updateTimer();

    // May be empty; closing then only plays the sound and disables the button.
    std::function<void()> m_onClose;
    // In Unix seconds, as updateTimer compares it with the clock. It stays -1 until a banner is
    // first shown.
    long m_bannerEndTime = -1;

    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<engine::Sprite> m_rune{this, "rune"};
    GenericCCBData<engine::Node> m_gradientContainer{this, "m_gradientContainer"};
    GenericCCBData<engine::Node> m_bannerNode{this, "bannerNode"};
    GenericCCBData<engine::Label> m_title{this, "title"};
    GenericCCBData<engine::Label> m_description1{this, "descriptionLabel1"};
    GenericCCBData<engine::Label> m_description2{this, "descriptionLabel2"};
    GenericCCBData<engine::Label> m_description3{this, "descriptionLabel3"};
    GenericCCBData<engine::Label> m_bannerTopLabel{this, "bannerTopLabel"};
    GenericCCBData<engine::Label> m_bannerBottomLabel{this, "bannerBottomLabel"};
    GenericCCBData<engine::Label> m_bannerTimerLabel{this, "bannerTimerLabel"};
    std::vector<GenericCCBData<PrizeButton>> m_prizes = numberedMembers<PrizeButton>("prize", 0, PRIZE_COUNT - 1);
};
