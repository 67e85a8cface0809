/*
 * Counts up the zone's winnings line by line, coins first and treasures after them, and then lets
 * the player accept. start() must run before doTallyDisplay(), as it builds m_segments and the
 * final texts. Each call of tallyDisplay() animates one segment and ends by calling it again,
 * until m_tallyStep reaches Idle. One step number indexes both the segments and the tables of
 * lines, so their orders must agree. tallyComplete(true) skips ahead by writing the prepared
 * texts.
 */
#include "map/panels/ZoneTotals.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/Engine.h"
#include "map/panels/RewardLook.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"
#include "social/SocialServices.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float COUNT_SECONDS = 0.5f;
/// This treasure's picture is wider than the others.
constexpr const char* WIDE_TREASURE_FRAME = "treasure_bars3.png";
constexpr float WIDE_TREASURE_SHIFT = 6;

/// In the order of the tally.
constexpr std::array COIN_LINES = {ZoneTotals::MONSTER_DROP, ZoneTotals::TURN_BONUS, ZoneTotals::HAND_BONUS,
                                   ZoneTotals::COMPLETION_BONUS, ZoneTotals::REFILL_CHIP};
// Indexed by the step minus Bronze, so bronze has to stay first.
constexpr std::array TREASURE_LINES = {ZoneTotals::BRONZE_TREASURE, ZoneTotals::SILVER_TREASURE,
                                       ZoneTotals::GOLD_TREASURE};

constexpr std::pair<int, AchievementId> SCORE_ACHIEVEMENTS[] = {{1000, AchievementId::Coins1000},
                                                                {2000, AchievementId::Coins2000}};

// A zone session must exist whenever this panel is in use.
ZoneSessionData& session() {
    return *ZVApp::playerData()->getZoneSessionData();
}

template <class... Actions>
Sequence* countUp(Actions... actions) {
    // The pause equals the one in showLineSoon(), so a line starts to count as it appears. The tag
    // is what jumpToEnd() uses to stop the counting.
    return tagged(Sequence::create(DelayTime::create(ZoneTotals::DELAY_INTERVAL), actions...), ZoneTotals::COUNT_UP_ID);
}

} // namespace

bool ZoneTotals::init() {
    // The lines are set up here because onNodeLoaded() already works with their nodes and labels.
    addLine(COMPLETION_BONUS, "m_completionBonusNode", "m_completionBonusLabelBM", "m_completionBonusValueLabelBM");
    addLine(TURN_BONUS, "m_turnBonusNode", "m_turnBonusLabelBM", "m_turnBonusValueLabelBM");
    addLine(HAND_BONUS, "m_handBonusNode", "m_handbonusLabelBM", "m_handBonusValueLabelBM");
    addLine(REFILL_CHIP, "m_refillCoinBonusNode", "m_refillCoinAmountLabelBM", "m_refillCoinValueLabelBM");
    addLine(MONSTER_DROP, "m_monsterDropNode", "m_monsterDropLabelBM", "m_monsterDropValueLabelBM");
    addLine(ZONE_TOTAL, "m_zoneTotalNode", "m_zoneTotalLabelBM", "m_zoneTotalValueLabelBM");
    addLine(BONUS_DROP, "m_bonusNode", "m_zoneBonusLabelBM", "m_zoneBonusValueBM");
    addLine(GOLD_TREASURE, "m_goldTreasureNode", "m_goldTreasureCountLabelBM");
    addLine(SILVER_TREASURE, "m_silverTreasureNode", "m_silverTreasureCountLabelBM");
    addLine(BRONZE_TREASURE, "m_bronzeTreasureNode", "m_bronzeTreasureCountLabelBM");
    addLine(ACCEPT_BUTTON_NODE, "m_buttonNode");
    return true;
}

void ZoneTotals::addLine(const char* key, const char* node, const char* caption, const char* value) {
    Line& line = m_lines[key];
    line.node = GenericCCBData<Node>(this, node);
    // Treasure lines have no value label, as their count stands in the caption. The button's line
    // has neither.
    if (caption) {
        line.caption = GenericCCBData<Label>(this, caption);
    }
    if (value) {
        line.value = GenericCCBData<Label>(this, value);
    }
}

void ZoneTotals::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_button->enableExitOnBackButton();
    m_button->finalize();
    setButtonTitle(m_button, "textures/font_zerudar_40.fnt", ZVApp::stringForKey("btn_accept"));
    m_button->setEnabled(false);

    for (const auto& [key, line] : m_lines) {
        // Every line starts hidden; the tally or jumpToEnd() reveals them.
        line.node->setVisible(false);
    }
    m_treasureHighlight->setVisible(false);
    if (ZVApp::playerData()->getZoneData()->getGoldSpriteFrame() == WIDE_TREASURE_FRAME) {
        // All three counts shift together, so they keep their places relative to each other.
        for (const char* key : TREASURE_LINES) {
            Label* count = m_lines[key].caption;
            count->setPositionX(count->getPositionX() + WIDE_TREASURE_SHIFT);
        }
    }

    m_lines[COMPLETION_BONUS].caption->setString(ZVApp::stringForKey("completion_bonus"));
    m_lines[TURN_BONUS].caption->setString(ZVApp::stringForKey("turn_bonus"));
    m_lines[HAND_BONUS].caption->setString(ZVApp::stringForKey("hand_bonus"));
    m_lines[MONSTER_DROP].caption->setString(ZVApp::stringForKey("monster_drop"));
    m_lines[ZONE_TOTAL].caption->setString(ZVApp::stringForKey("zone_total"));

    // Settled once at loading. It decides the height of the panel, where the tally ends and which
    // lines jumpToEnd() shows.
    m_hasTreasure = session().goldTreasureCount + session().silverTreasureCount + session().bronzeTreasureCount > 0;
    if (!m_hasTreasure) {
        shortenPanel();
    }
}

void ZoneTotals::shortenPanel() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_popup_backgrounds.plist");
    const Size full = m_popupContainer->getContentSize();
    Sprite* background = Sprite::createWithSpriteFrameName("popup_canvasB.png");
    background->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    background->setPosition(full.width / 2, full.height);
    m_popupContainer->removeAllChildren();
    m_popupContainer->addChild(background);

    Node* button = m_lines[ACCEPT_BUTTON_NODE].node;
    // Moves the button up by the height that was lost: with a container 800 high and a background
    // of 600, by 200.
    button->setPositionY(button->getPositionY() + full.height - background->getContentSize().height);
}

void ZoneTotals::start() {
    // Has to come first, since the segments copied below are read from the session.
    session().updateScoreSegments();
    m_header->setString(completionTitle());
    m_segments.clear();
    // The score segments go in first, so the treasure segments follow them just as the treasure
    // steps follow the coin steps.
    for (const auto* segments : {&session().scoreSegments, &session().treasureSegments}) {
        for (const ZoneSessionData::Segment& segment : *segments) {
            m_segments.push_back({segment.start, segment.end, COUNT_SECONDS});
        }
    }
    prepareFinalTexts();
    // Loads the frames that the next call looks up by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        ZVApp::playerData()->getZoneData()->getTreasurePlistPath());
    setTreasureSprites({m_goldNode, m_silverNode, m_bronzeNode});
}

void ZoneTotals::prepareFinalTexts() {
    using Utils::formatNumber;
    const ZoneSessionData& gains = session();
    // The keys are those of the lines, so jumpToEnd() can look up a line's text by its key.
    // REFILL_CHIP_COUNT is the exception: it names no line, but the caption of the REFILL_CHIP
    // line. Three chips give the caption "3x" and three times the value of one chip as the amount.
    m_finalTexts = {
        {MONSTER_DROP, formatNumber(gains.monsterDrop)},
        {TURN_BONUS, formatNumber(gains.turnBonus)},
        {HAND_BONUS, formatNumber(gains.handBonus)},
        {COMPLETION_BONUS, formatNumber(ZoneSessionData::completionBonus())},
        {REFILL_CHIP_COUNT, formatNumber(gains.refillCoinCount) + "x"},
        {REFILL_CHIP, formatNumber(gains.refillCoinCount * ZoneSessionData::valuePerRefillCoin())},
        {ZONE_TOTAL, formatNumber(gains.scoreSubtotal)},
        {GOLD_TREASURE, "x" + formatNumber(gains.goldTreasureCount)},
        {SILVER_TREASURE, "x" + formatNumber(gains.silverTreasureCount)},
        {BRONZE_TREASURE, "x" + formatNumber(gains.bronzeTreasureCount)},
        {BONUS_DROP, formatNumber(gains.treasureSubtotal)},
    };
}

void ZoneTotals::doTallyDisplay() {
    // A call during a running tally is ignored; otherwise two chains would advance the same step
    // counter.
    if (m_tallyStep >= Idle) {
        m_tallyStep = Monsters;
        tallyDisplay();
    }
}

void ZoneTotals::tallyDisplay() {
    if (m_tallyStep >= Idle) {
        tallyComplete(false);
        return;
    }
    // Advanced before the animation starts, so the callback at its end finds the next segment.
    const int segment = m_tallyStep++;
    if (segment == Monsters) {
        // The total is shown at once, ahead of the first line, which waits for its delay.
        m_lines[ZONE_TOTAL].node->setVisible(true);
        m_lines[ZONE_TOTAL].value->setString("0");
    }
    if (segment < Bronze) {
        tallyCoins(segment);
    } else {
        tallyTreasure(segment);
    }
}

void ZoneTotals::showLineSoon(const char* key) {
    m_lines[key].node->runAction(
        tagged(Sequence::create(DelayTime::create(DELAY_INTERVAL), Show::create()), DELAY_SHOW_ID));
}

void ZoneTotals::tallyCoins(int segment) {
    const char* key = COIN_LINES[segment];
    // The segment holds positions in the running total. For 100 to 250 the line's own value counts
    // from 0 to 150, while the zone total counts from 100 to 250. at() throws if the session
    // supplied too few segments.
    const auto [from, to, seconds] = m_segments.at(segment);
    showLineSoon(key);
    if (segment == RefillChips) {
        m_lines[key].caption->setString(m_finalTexts[REFILL_CHIP_COUNT]);
        // Without treasure this is the last step: the callback below then finds Idle and finishes
        // the tally. The chips must therefore stay the last of the coin lines.
        if (!m_hasTreasure) {
            m_tallyStep = Idle;
        }
    }
    m_lines[key].value->runAction(countUp(ZVLabelUpdater::create(seconds, 0, to - from)));
    // The chain hangs on this label: its last action starts the next step, while the line's own
    // value merely counts alongside.
    m_lines[ZONE_TOTAL].value->runAction(countUp(ZVAudioInstant::create("se_reward_coins"),
                                                 ZVLabelUpdater::create(seconds, from, to),
                                                 CallFunc::create(this, &ZoneTotals::tallyDisplay)));
}

void ZoneTotals::tallyTreasure(int segment) {
    const char* key = TREASURE_LINES[segment - Bronze];
    // The highlight and the shared bonus line are brought in once, with the first treasure.
    if (segment == Bronze) {
        m_treasureHighlight->setVisible(true);
        showLineSoon(BONUS_DROP);
    }
    showLineSoon(key);
    m_lines[key].caption->setString(m_finalTexts[key]);

    // The bonus line counts treasure alone, so it starts from the sum of the earlier treasure
    // segments, wherever those lie in the total. With bronze from 500 to 560 and silver from 560
    // to 660, silver counts the bonus from 60 to 160.
    int counted = 0;
    for (int earlier = Bronze; earlier < segment; ++earlier) {
        counted += m_segments[earlier].end - m_segments[earlier].start;
    }
    const auto [from, to, seconds] = m_segments.at(segment);
    m_lines[BONUS_DROP].value->runAction(countUp(ZVLabelUpdater::create(seconds, counted, counted + to - from)));
    // Runs on the panel itself, which is why jumpToEnd() also stops the counting tag here. The
    // extra interval leaves a short rest after the count before the next step.
    runAction(countUp(ZVAudioInstant::create("se_story_light"), DelayTime::create(seconds + DELAY_INTERVAL),
                      CallFunc::create(this, &ZoneTotals::tallyDisplay)));
}

void ZoneTotals::tallyComplete(bool skipped) {
    // The chain passes false, as its labels have then already reached their end values.
    if (skipped) {
        jumpToEnd();
    }
    m_lines[ACCEPT_BUTTON_NODE].node->setVisible(true);
    m_button->setEnabled(true);
    postAchievements();
    pointTutorialAt(m_button);
}

void ZoneTotals::jumpToEnd() {
    m_tallyStep = Idle;
    // The actions are stopped before the texts are written, since a running counter would
    // overwrite them and its callback would carry the tally on.
    stopAllActionsByTag(COUNT_UP_ID);
    for (const auto& [key, line] : m_lines) {
        line.node->stopAllActionsByTag(DELAY_SHOW_ID);
        // Without treasure, only the lines listed as normal for that case are shown.
        line.node->setVisible(m_hasTreasure || std::ranges::count(NORMAL_TREASURELESS_NODE_KEYS, key) > 0);
        if (line.value) {
            line.value->stopAllActionsByTag(COUNT_UP_ID);
            line.value->setString(m_finalTexts[key]);
        }
    }
    m_lines[REFILL_CHIP].caption->setString(m_finalTexts[REFILL_CHIP_COUNT]);
    // The loop above writes value labels only, so the captions that carry counts are set
    // separately.
    for (const char* key : TREASURE_LINES) {
        m_lines[key].caption->setString(m_finalTexts[key]);
    }
    m_treasureHighlight->setVisible(m_hasTreasure);
}

void ZoneTotals::postAchievements() const {
    SocialServices* services = SocialServices::getInstance();
    for (const auto& [score, achievement] : SCORE_ACHIEVEMENTS) {
        // Each threshold is tested on its own: a subtotal of 2500 posts both achievements.
        if (session().scoreSubtotal >= score) {
            services->postAchievement(achievement);
        }
    }
    // Saved once, after all the posts.
    services->saveAchievementData();
    if (m_hasTreasure) {
        services->updateTreasuresOpened(false);
    }
}

void ZoneTotals::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_button) {
        return;
    }
    RUReredManager::getInstance()->play("se_decide");
    stopPointing(true);
    // Disabled before the callback, so one press accepts only once.
    m_button->setEnabled(false);
    if (acceptCallback) {
        acceptCallback();
    }
}

void ZoneTotals::setTreasureSprites(const std::vector<Node*>& holders, std::vector<Vec2> anchors,
                                    std::vector<std::string> frameNames) {
    if (frameNames.empty()) {
        const ZoneData* zone = ZVApp::playerData()->getZoneData();
        // With no names given, the holders must come in the order gold, silver, bronze.
        frameNames = {zone->getGoldSpriteFrame(), zone->getSilverSpriteFrame(), zone->getBronzeSpriteFrame()};
    }
    // Missing anchors are filled with the middle and surplus ones are cut, so each holder has
    // exactly one.
    anchors.resize(holders.size(), Vec2::ANCHOR_MIDDLE);
    // The shorter list sets the limit; surplus holders or names are left alone.
    for (std::size_t index = 0; index < std::min(frameNames.size(), holders.size()); ++index) {
        Sprite* picture = spriteOfFrame(frameNames[index]);
        // A frame that yields no picture leaves its holder's present content in place.
        if (!picture) {
            continue;
        }
        const Size box = holders[index]->getContentSize();
        const Size natural = picture->getContentSize();
        picture->setAnchorPoint(anchors[index]);
        // The smaller ratio fits the whole picture into the box, and small pictures are enlarged
        // too. A picture of 120 x 40 in a box of 60 x 60 gets min(0.5, 1.5) = 0.5 and becomes 60 x
        // 20.
        picture->setScale(std::min(box.width / natural.width, box.height / natural.height));
        // The anchor also serves as the relative place in the box: (0.5, 0) sets the picture's
        // bottom middle on the box's bottom middle.
        picture->setPosition(box.width * anchors[index].x, box.height * anchors[index].y);
        // Cleared first, so that repeated calls replace the picture instead of stacking them.
        holders[index]->removeAllChildren();
        holders[index]->addChild(picture);
    }
}
