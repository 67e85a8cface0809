/*
 * Shows a zone's star goals and a row of notes for the rewards the player has not got yet, then
 * reports whether to start the zone. startWithId fills the panel and slides it in; the start or
 * close button stores a result and shrinks the panel away. Both animations report to
 * completedAnimationSequenceNamed, which turns the buttons on after opening and passes the result
 * to the callback after closing. The buttons stay disabled while the panel moves.
 * adjustForDesignScalar has to come before startWithId, since transitionIn applies the scale.
 */
#include "map/panels/PreZoneGoals.h"

#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "data/RewardRecordData.h"
#include "data/content/ContentFile.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/ZVLookup.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/ZonePanel.h"
#include "map/session/UniqueIdCache.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "social/screens/FriendBar.h"

#include <cctype>

using namespace engine;

namespace {

constexpr const char* FONT = "fonts/Zerudar-Bold.ttf";
constexpr float START_FONT_SIZE = 40;
constexpr std::uint8_t SHADE_OPACITY = 127;
constexpr float TRANSITION_SECONDS = 0.5f;
/// Leaves room for the friend bar.
constexpr float CONTENT_Y = 75;

// Each part of a note has its own tag, so decorating a node again finds the old part instead of
// adding a second one beside it.
enum NoteTag { FRAME_TAG = 18, ICON_TAG = 19, LABEL_TAG = 20 };
constexpr float NOTE_PITCH = 148;
constexpr float NOTE_FONT_SIZE = 24;
constexpr float WIDE_LABEL_FACTOR = 1.4f;
constexpr float GEM_SCALE = 0.75f;
constexpr const char* CLEARED_FRAME = "worldmap_node_cleared.png";

// Goals that are empty or whose key has no entry in the star manifest are dropped, and the later
// ones move up. With three goals and an unknown second one, the result holds the first and the
// third, and the panel's last row is left blank.
std::vector<StarData> goalsOf(const ValueMap& zone) {
    std::vector<StarData> goals;
    for (const Value& value : zone.getVector("goals")) {
        const ValueMap& goal = value.asValueMap();
        if (goal.empty()) {
            continue;
        }
        std::string key = goal.getString("key");
        // Spaces in the key would make the lookup miss. The letter is taken as unsigned char
        // because std::isspace is undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        std::erase_if(key, [](unsigned char letter) { return std::isspace(letter); });
        const ValueMap& entry = ZVApp::getInnerManifestMapForType(ZVLookupType::Stars, key);
        if (!entry.empty()) {
            const std::string id = goal.getString("id");
            goals.emplace_back(id, entry.getString("name"), entry.getString("description"),
                               ZVApp::playerData()->isStarIdComplete(id));
        }
    }
    return goals;
}

// Returns null when the cleared frame is missing, and the bare icon when only the gem is missing;
// attachIcon accepts null.
Sprite* createFullClearIcon() {
    Sprite* icon = Sprite::createWithSpriteFrameName(CLEARED_FRAME);
    Sprite* gem = Sprite::createWithSpriteFrameName("currency_hc_m.png");
    if (icon && gem) {
        gem->setScale(GEM_SCALE);
        gem->setPosition(icon->getContentSize() / 2);
        icon->addChild(gem);
    }
    return icon;
}

} // namespace

PreZoneGoals* PreZoneGoals::createCCB(const Callback& callback, Node* delegateOwner) {
    PreZoneGoals* panel = loadAnimatedScene<PreZoneGoals>("PreZoneGoals.ccbi", delegateOwner);
    if (panel) {
        panel->m_callback = callback;
    }
    return panel;
}

PreZoneGoals* PreZoneGoals::create() {
    return createObject<PreZoneGoals>();
}

bool PreZoneGoals::init() {
    const Size screen = ZVApp::screenSize();
    m_blocker = LayerBlocker::create(Color4B::BLACK, screen.width, screen.height);
    m_blocker->setName("PreZoneGoals");
    // The panel sits at the screen's centre, so the shade is moved back by half a screen to cover
    // it all. On a 640 by 960 screen that is (-320, -480).
    m_blocker->setPosition(-ZVApp::screenCenter());
    m_blocker->setOpacity(0);
    m_blocker->setEnabled(false);
    addChild(m_blocker, -1);
    return true;
}

void PreZoneGoals::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    setEnabled(false);
    m_startButton->setTTFPropertiesForState(FONT, START_FONT_SIZE, ZVApp::stringForKey("btn_start"),
                                            ZVControlButton::State::Normal);
    m_startButton->setLabelAnchorPoint(ZonePanel::BUTTON_TITLE_ANCHOR);

    // Half the button's size on each axis: a 60 by 60 button passes 30 by 30 for both arguments.
    const Vec2 padding = m_closeButton->getContentSize() / 2;
    m_closeButton->setHitboxPadding(padding, padding);
    m_closeButton->enableExitOnBackButton();
    m_closeButton->setVisible(!ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::MeetFirstOpponent));
}

void PreZoneGoals::adjustForDesignScalar() {
    // Only stored here. A panel that is already open keeps its scale until the next transitionIn.
    m_contentScale = ZVApp::designScalar();
}

void PreZoneGoals::setEnabled(bool enabled) {
    getButtons().setEnabled(enabled);
}

void PreZoneGoals::startWithId(int zoneId) {
    // Clears what the last closing left behind; with m_closing still set, buttonPressed would
    // ignore every press.
    m_result = NO_ZONE;
    m_closing = false;
    if (zoneId != m_zoneId) {
        m_zoneId = zoneId;
        showGoals();
        showNotes();
    }
    if (FriendBar* friendBar = ZVApp::layerManager()->getHUD()->getFriendBar()) {
        friendBar->setZoneId(zoneId, false);
    }
    ZVApp::layerManager()->hideLoading();
    transitionIn();
}

void PreZoneGoals::showGoals() {
    const ValueMap zone = readContentFile(ZVPrint::stringWithFormat("plist/zones/zone%d.plist", m_zoneId));
    const std::string header = ZVPrint::stringWithFormat(ZVApp::stringForKey("pre_zone_header_fmt").c_str(),
                                                         zone.getString("zoneName").c_str());
    // Validation is off, so the goals appear with their recorded state and nothing new is
    // recorded. The call still empties the player's stars from the last game.
    StarsContent::setData(goalsOf(zone), header, m_goals, false);
}

void PreZoneGoals::showNotes() {
    UniqueIdCache::Data entry;
    if (!ZVApp::playerData()->getIdCache()->getZoneId(m_zoneId, entry)) {
        return;
    }
    const std::size_t count = decorateNotes(entry);
    // Centres the visible slots around 0. Three notes give a first x of -(3 - 1) * 148 / 2 = -148,
    // so they sit at -148, 0 and 148; two sit at -74 and 74. The cast comes before the subtraction
    // because count is unsigned, and 0 - 1 would wrap round.
    const float firstX = -(static_cast<float>(count) - 1) * NOTE_PITCH / 2;
    for (std::size_t index = 0; index < m_notes.size(); ++index) {
        m_notes[index]->setVisible(index < count);
        m_notes[index]->setPosition(firstX + index * NOTE_PITCH, 0);
    }
    m_unlockedAll->setVisible(count == 0);
    if (count == 0) {
        attachFrameWithIcon(m_unlockedAll, false, CLEARED_FRAME, ZVApp::stringForKey("pre_zone_goal_completed"), false);
    }
}

// Notes are packed from the first slot on, since count moves only when a note is added: if just
// the spell and the shop note apply, they take slots 0 and 1. The order of the tests is thus the
// order on screen. Slots from count on keep their old parts, and showNotes hides them.
std::size_t PreZoneGoals::decorateNotes(const UniqueIdCache::Data& entry) {
    const PlayerData* player = ZVApp::playerData();
    const RewardRecordData* record = player->getRewardRecordData();
    std::size_t count = 0;
    const auto addNote = [&](const auto& icon, const std::string& text) {
        attachFrameWithIcon(m_notes[count++], true, icon, text, true);
    };

    if (!record->hasZoneId(entry.uid(), RewardRecordData::ZoneType::FullCompletion)) {
        addNote(createFullClearIcon(), ZVApp::stringForKey("pre_zone_goal_do_complete"));
    }
    if (!entry.magic().empty() && !player->getSpellInventory()->getUnlockedStatusForSpell(entry.magic())) {
        // The spell's frame comes from this sheet, so it has to be loaded before addNote creates a
        // sprite by the frame's name.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
        addNote(MagicSpellCache::getInstance()->getMagicSpell(entry.magic()).spriteFrameName,
                ZVApp::stringForKey("pre_zone_goal_magic_unlock"));
    }
    if (entry.unlocks() && !record->hasZoneId(entry.uid(), RewardRecordData::ZoneType::Completion)) {
        addNote("icon_shop_small.png", ZVApp::stringForKey("pre_zone_goal_shop_unlock"));
    }
    if (!entry.golden().empty() && !record->hasNPCId(entry.golden())) {
        addNote("icon_goldenmonster.png", ZVApp::stringForKey("pre_zone_goal_golden_unlock"));
    }
    return count;
}

// A frame that is already there is kept, as it is the same picture for every node. Returning the
// panel lets attachFrameWithIcon chain the three calls.
PreZoneGoals* PreZoneGoals::attachFrame(Node* node, bool show) {
    if (!show) {
        node->removeChildByTag(FRAME_TAG);
    } else if (!node->getChildByTag(FRAME_TAG)) {
        Sprite* frame = Sprite::createWithSpriteFrameName("frame_square.png");
        frame->setTag(FRAME_TAG);
        Utils::attachToContentSizeBounds(node, frame);
    }
    return this;
}

PreZoneGoals* PreZoneGoals::attachIcon(Node* node, const std::string& frameName) {
    return attachIcon(node, frameName.empty() ? nullptr : Sprite::createWithSpriteFrameName(frameName));
}

PreZoneGoals* PreZoneGoals::attachIcon(Node* node, Sprite* sprite) {
    // The old icon goes first, even when the new one is null, so a node never shows two icons or a
    // stale one.
    node->removeChildByTag(ICON_TAG);
    if (sprite) {
        sprite->setTag(ICON_TAG);
        Utils::attachToContentSizeBounds(node, sprite);
    }
    return this;
}

// A label that is already there is reused and only gets a new text and width. A wide one may be
// broader than its node: a node 100 wide gives 100 * 1.4 = 140.
PreZoneGoals* PreZoneGoals::attachLabel(Node* node, const std::string& text, bool wide) {
    if (text.empty()) {
        node->removeChildByTag(LABEL_TAG);
        return this;
    }
    const float nodeWidth = node->getContentSize().width;
    auto* label = node->getChildByTag<Label>(LABEL_TAG);
    if (!label) {
        label = Label::createWithTTF(text, FONT, NOTE_FONT_SIZE, Size::ZERO, TextHAlignment::Center);
        // With the anchor at its top middle and y left at 0, the label hangs from the node's lower
        // edge and grows downwards.
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        label->setTextColor(Color4B::BLACK);
        label->setPositionX(nodeWidth / 2);
        node->addChild(label, 0, LABEL_TAG);
    }
    label->setString(text);
    label->setWidth(wide ? nodeWidth * WIDE_LABEL_FACTOR : 0);
    return this;
}

void PreZoneGoals::transitionIn() {
    setEnabled(false);
    setVisible(true);
    // transitionOut leaves the content at scale 0, so the scale has to be restored for each
    // opening.
    m_content->setScale(m_contentScale);
    m_content->setPosition(ZVApp::screenSize().width, CONTENT_Y);
    m_content->setVisible(true);
    m_content->runAction(
        Sequence::create(EaseBackOut::create(MoveTo::create(TRANSITION_SECONDS, {0, CONTENT_Y})),
                         CallFunc::create(this, &PreZoneGoals::completedAnimationSequenceNamed, TRANSITION_IN)));

    m_blocker->setVisible(true);
    // Back easing overshoots its target by about a tenth, so the opacity peaks near 127 * 1.1 =
    // 140 before it settles, which still fits in a byte.
    m_blocker->runAction(Sequence::create(EaseBackOut::create(FadeTo::create(TRANSITION_SECONDS, SHADE_OPACITY)),
                                          CallFunc::create(m_blocker.get(), &LayerBlocker::setEnabled, true)));
}

void PreZoneGoals::transitionOut() {
    m_content->runAction(
        Sequence::create(EaseBackIn::create(ScaleTo::create(TRANSITION_SECONDS, 0)),
                         CallFunc::create(this, &PreZoneGoals::completedAnimationSequenceNamed, TRANSITION_OUT)));
    m_blocker->runAction(Sequence::create(EaseBackIn::create(FadeTo::create(TRANSITION_SECONDS, 0)),
                                          CallFunc::create(m_blocker.get(), &LayerBlocker::setEnabled, false),
                                          Hide::create()));
}

void PreZoneGoals::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // m_closing lets only the first press count, so the callback runs once for each opening.
    if (m_closing || !m_callback || (sender != m_startButton && sender != m_closeButton)) {
        return;
    }
    m_closing = true;
    const bool starting = sender == m_startButton;
    RUReredManager::getInstance()->play(starting ? "se_enter_dungeon" : "se_cancel");
    // For zone 12, the start button stores 12 and the close button -1. The value waits here until
    // the closing animation has ended.
    m_result = starting ? m_zoneId : NO_ZONE;
    setEnabled(false);
    transitionOut();
}

void PreZoneGoals::completedAnimationSequenceNamed(const std::string& name) {
    if (name == TRANSITION_IN) {
        setEnabled(true);
    } else if (name == TRANSITION_OUT) {
        setEnabled(false);
        setVisible(false);
        // Hiding comes before the callback, so that a startWithId call made inside it is not
        // undone by setVisible(false).
        m_callback(m_result);
    }
}
