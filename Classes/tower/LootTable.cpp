/*
 * Fills a panel with a floor's prizes and shows a banner with a countdown while a Tower event
 * doubles the chance of unique ones. The work for the first showing is in loadLootTable, which
 * ends by calling loadPrizes; that one can run again for other prizes. Each such run refills the
 * same buttons and looks up the event anew. The end time found there is kept in m_bannerEndTime,
 * from which a repeating action on the timer label redraws the countdown.
 */
#include "tower/LootTable.h"

#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVGradientBM.h"
#include "system/Clock.h"
#include "tower/EventManager.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

const std::array<Color3B, 4> RUNE_COLORS{{{159, 251, 178}, {154, 252, 248}, {251, 230, 163}, {207, 124, 251}}};
// Goes to the gradient label together with the steps below. Both lists have four entries, so a
// change to one needs the same change in the other.
const std::vector<Color3B> GOLD_COLORS{{249, 231, 159}, {241, 213, 115}, {197, 169, 96}, {247, 218, 117}};
const std::vector<float> GOLD_STEPS{0.28f, 0.45f, 0.6f, 0.7f};
constexpr float GOLD_TEXT_SCALE = 0.375f;

const Color4B BANNER_STROKE_COLOR{94, 25, 20, OPAQUE};
const Color4B BANNER_TEXT_COLOR{255, 230, 187, OPAQUE};
constexpr int BANNER_STROKE = 2;
constexpr float BANNER_TOP_SIZE = 40;
constexpr float BANNER_BOTTOM_SIZE = 30;
/// The banner speaks of a double chance, so no other factor shows it.
constexpr int BANNER_FACTOR = 2;

} // namespace

LootTable* LootTable::createCCB() {
    return loadScene<LootTable, PrizeButton>("LootTable.ccbi");
}

void LootTable::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
    m_description1->setString(ZVApp::stringForKey("tower_loot_description_1"));
    m_description3->setString(ZVApp::stringForKey("tower_loot_description_3"));
    addGradientDescription();
    addBannerText(m_bannerTopLabel, ZVApp::stringForKey("tower_loot_banner_top"), BANNER_TOP_SIZE);
    addBannerText(m_bannerBottomLabel, ZVApp::stringForKey("tower_loot_banner_bottom"), BANNER_BOTTOM_SIZE);
}

// The scene's own label is hidden and only lends its position; a label with a gradient fill is
// shown there instead.
void LootTable::addGradientDescription() {
    m_description2->setVisible(false);
    ZVGradientBM* label = ZVGradientBM::create(ZVApp::stringForKey("tower_loot_description_2"),
                                               "textures/font_zerudar_80_2xStroke_fill.fnt",
                                               "textures/font_zerudar_80_2xStroke_outline_bl.fnt");
    label->setScale(GOLD_TEXT_SCALE);
    label->setAlignment(TextHAlignment::Center);
    label->setUniformColors(GOLD_COLORS);
    label->setUniformSteps(GOLD_STEPS);
    label->setAnchorPoint(Vec2(0.5f, 0));
    label->setPosition(m_description2->getPosition());
    addChild(label);
}

void LootTable::addBannerText(Label* placeholder, const std::string& text, float size) {
    Label* label = Towers::labelInPlaceOf(placeholder, text, size, BANNER_STROKE, BANNER_STROKE_COLOR);
    label->setTextColor(BANNER_TEXT_COLOR);
    // As a child of the banner node, the text appears and disappears with the banner.
    m_bannerNode->addChild(label);
}

void LootTable::loadLootTable(const std::string& title, const std::string& environment,
                              const std::vector<PrizeData>& prizes, const std::function<void()>& onClose) {
    m_onClose = onClose;
    // When the frame cannot be found, the panel goes without its gradient and the rest still
    // loads.
    if (Sprite* gradient = Sprite::createWithSpriteFrameName(Towers::GRADIENT_FRAME)) {
        Utils::attachToContentSizeBounds(m_gradientContainer, gradient, false);
    }
    // The rune's mirror in the other corner is its child and takes the same colour.
    m_rune->setCascadeColorEnabled(true);
    Towers::tintBySkin(m_rune, environment, RUNE_COLORS);
    loadPrizes(title, prizes);
}

void LootTable::loadPrizes(const std::string& title, const std::vector<PrizeData>& prizes) {
    m_title->setString(title);
    // With 7 prizes, buttons 0 to 6 are filled and 7 to 9 are hidden. With 12, the last two prizes
    // are left out.
    for (std::size_t i = 0; i < m_prizes.size(); ++i) {
        m_prizes[i]->setVisible(i < prizes.size());
        if (i < prizes.size()) {
            m_prizes[i]->initPrizeButton(prizes[i]);
        }
    }
    updateBanner();
}

void LootTable::resynchronizeCallables() {
    // Goes through the hidden buttons too, whatever number of prizes is loaded.
    for (PrizeButton* prize : m_prizes) {
        ZVApp::layerManager()->resynchronizeCallable(prize);
    }
}

void LootTable::updateBanner() {
    const EventManager* events = EventManager::getInstance();
    const std::vector<std::string> names = events->getEventsByType(EventType::Tower, true);
    // Only the first event named is looked at. Without one, a default EventData stands in, so the
    // search below needs no case of its own.
    const EventData event = names.empty() ? EventData() : events->getEventData(names.front());
    const auto doubling = std::ranges::find_if(event.modifiers, [](const EventModifier& modifier) {
        return modifier.isBoostingUniques() && modifier.factor() == BANNER_FACTOR;
    });
    m_bannerNode->setVisible(doubling != event.modifiers.end());
    if (!m_bannerNode->isVisible()) {
        return;
    }
    // The iterator points into the local event, which is gone when this method returns. The timer
    // runs later, so the end time is copied to a member.
    m_bannerEndTime = doubling->endTime;
    // Without this, another load would add a second repeating action beside the first.
    m_bannerTimerLabel->stopAllActions();
    m_bannerTimerLabel->runAction(
        RepeatForever::create(Sequence::create(CallFunc::create(this, &LootTable::updateTimer), DelayTime::create(1))));
}

void LootTable::updateTimer() {
    // An end time of 1000 leaves 60 at 940. At 1005 the difference is -5, which is raised to 0, so
    // the label does not show a negative time.
    const long remaining = std::max<long>(m_bannerEndTime - sys::Clock::unixSeconds(), 0);
    if (remaining == 0) {
        // This ends the repeating action that made the call. The text is still written below, so
        // the label comes to rest on zero.
        m_bannerTimerLabel->stopAllActions();
    }
    m_bannerTimerLabel->setString(Utils::getFormattedTimerString(remaining));
}

void LootTable::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_closeButton) {
        return;
    }
    Towers::playSound("se_cancel");
    // Disabled before the callback, so one showing closes only once; start enables the button
    // again.
    m_closeButton->setEnabled(false);
    if (m_onClose) {
        m_onClose();
    }
}
