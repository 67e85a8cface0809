/*
 * Sets up one row of the bonus card list and keeps its texts, portrait and countdown current. The
 * scene loader fills the node members, onNodeLoaded writes the fixed texts and both looks of the
 * send button, and setData then brings in the card itself. After that, updateExpiration is meant
 * to be called repeatedly, and it swaps the countdown for the expired label when time runs out.
 * Button events are handed to the callback, so the row itself never sends anything.
 */
#include "liveops/popups/BonusCardEntry.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "system/Clock.h"

using namespace engine;

namespace {
const Vec2 TITLE_ANCHOR(0.5f, 0.4f);
}

BonusCardEntry* BonusCardEntry::createCCB() {
    return loadScene<BonusCardEntry>("BonusCardEntry.ccbi");
}

ZVSprite* BonusCardEntry::createPicture(const std::string& url) {
    ZVSprite* picture = ZVSprite::create("textures/social_profile_default.png");
    // An empty URL leaves the default portrait in place for good. Otherwise the fetch is given the
    // default's size.
    if (picture && !url.empty())
        picture->loadTextureFromURLAsync(url, Size(picture->getContentSize()));
    return picture;
}

bool BonusCardEntry::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_social.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    return Node::init();
}

void BonusCardEntry::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_expirationText->setString(ZVApp::stringForKey("bonus_card_expires"));
    m_expiredText->setString(ZVApp::stringForKey("expired"));
    m_expiredText->setAlignment(TextHAlignment::Center);

    m_sendButton->finalize(static_cast<int>(ControlState::Selected));
    m_sendButton->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    m_sendButton->setCannotHighlightAfterExit(true);
    m_sendButton->setTitleBMFontForState("textures/font_zerudar_24.fnt");
    m_sendButton->setLabelAnchorPoint(TITLE_ANCHOR);
    m_sendButton->setTitleForState(ZVApp::stringForKey("btn_send_bonus_card"));
    m_sendButton->setTitleColorForState(Color3B::BLACK);
    // The disabled look doubles as the "sent" look: setSendable(false) is enough to change both
    // the wording and the colour.
    m_sendButton->setTitleForState(ZVApp::stringForKey("btn_sent_bonus_card"), ControlState::Disabled);
    m_sendButton->setTitleColorForState(Color3B::GRAY, ControlState::Disabled);
    // Touches on the button are not kept from what lies beneath, so a drag can begin on it.
    m_sendButton->setSwallowsTouches(false);
    Utils::recursiveSetCascadeOpacity(this, true);
}

void BonusCardEntry::buttonPressed(Ref* /*sender*/, ControlEvent event) {
    RUReredManager::getInstance()->play("se_decide");
    if (m_callback)
        m_callback(this, event);
}

void BonusCardEntry::setData(const std::string& name, const std::string& facebookId, const std::string& zvkId,
                             long expiration, ZVSprite* picture) {
    m_friendName = name;
    m_facebookId = facebookId;
    m_zvkId = zvkId;
    m_expiration = expiration;
    // A picture that already stands in the row is left alone instead of being removed and added
    // again.
    if (picture && picture != m_picture) {
        m_imageNode->removeAllChildren();
        m_picture = picture;
        m_picture->setPosition(m_imageNode->getContentSize().width / 2, m_imageNode->getContentSize().height / 2);
        m_imageNode->addChild(m_picture);
    }
    m_info->setString(
        ZVPrint::stringWithFormat(ZVApp::stringForKey("bonus_card_received_format").c_str(), name.c_str()));
    m_info->setWidth(m_textContainer->getContentSize().width);
    // Cleared first, because updateExpiration returns at once on an expired row and would leave
    // the labels of the former card.
    m_expired = false;
    updateExpiration();
}

void BonusCardEntry::setData(const std::string& name, const std::string& facebookId, const std::string& zvkId,
                             long expiration, const std::string& pictureUrl) {
    // Makes a new picture on each call, so the portrait is replaced even if the URL is the same.
    setData(name, facebookId, zvkId, expiration, createPicture(pictureUrl));
}

void BonusCardEntry::updateExpiration() {
    // Expiry is final until the next setData, even if the clock should be set back.
    if (m_expired)
        return;
    const long secondsLeft = m_expiration - sys::Clock::unixSeconds();
    // With an expiration of 1000, a clock at 940 leaves 60 seconds to show, and a clock at 1000
    // leaves 0, which already counts as expired.
    m_expired = secondsLeft <= 0;
    m_expirationText->setVisible(!m_expired);
    m_expirationTime->setVisible(!m_expired);
    m_expiredText->setVisible(m_expired);
    if (!m_expired)
        m_expirationTime->setString(Utils::getFormattedTimerString(secondsLeft));
}
