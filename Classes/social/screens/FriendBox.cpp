/*
 * Fills one box of the friends bar with a player's data and turns a press on its button into a
 * request for energy. The bar reuses its boxes, so setData and setAskable must replace whatever an
 * earlier player left. Each event of the energy button goes first to the touch callback, through
 * which the bar holds its scrolling, and a release inside the button then sends the request.
 */
#include "social/screens/FriendBox.h"

#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVLabelBM.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/SocialArt.h"

using namespace engine;

namespace {

constexpr const char* ELLIPSIS = "...";
const Color3B GREYED_COLOR(166, 166, 166);
constexpr std::uint8_t GREYED_OPACITY = 229;

} // namespace

FriendBox* FriendBox::createCCB() {
    return loadScene<FriendBox>("FriendBox.ccbi");
}

bool FriendBox::init() {
    SocialArt::loadAtlases();
    return Node::init();
}

void FriendBox::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_energyButton->finalize();
    m_energyButton->setCannotHighlightAfterExit(true);
    // Lets touches on the button go on to the nodes behind it.
    m_energyButton->setSwallowsTouches(false);
    m_sendLabel->setString(ZVApp::stringForKey("btn_send"));
    Utils::attachChildToParent(m_sendLabel, m_energyButton);
    Utils::recursiveSetCascadeOpacity(this, true);
}

void FriendBox::setData(const std::string& facebookId, const std::string& name, int rank, int stars, int points,
                        ZVSprite* picture) {
    m_facebookId = facebookId;
    m_rank = rank;
    m_starCount = stars;
    m_points = points;
    // The name goes into the node first, as showName reads it from there.
    setName(name);
    showName();

    m_rankLabel->setString(std::to_string(rank));
    // With 2 stars, the first two get the full picture and the last the empty one.
    for (int i = 0; i < STARS; ++i) {
        m_stars[i]->setSpriteFrame(i < stars ? "socialbar_star.png" : "socialbar_starempty.png");
        m_stars[i]->setVisible(true);
    }
    m_pointsLabel->setString(Utils::formatNumber(points));
    SocialArt::centreIn(m_imageNode, picture);
}

void FriendBox::showName() {
    const float room = m_nameLabel->getParent()->getContentSize().width;
    m_nameLabel->setString(getName());
    // A name narrower than its parent stays whole. Otherwise space is kept for the dots: a room of
    // 120 and dots of 12 leave 108 for the name.
    if (m_nameLabel->getBoundingBox().size.width < room) {
        return;
    }
    int ellipsisWidth = 0;
    // Called for the width it writes into ellipsisWidth; the text it returns is not needed.
    ZVLabelBM::getStringGivenMaxWidth(m_nameLabel->getFont(), ELLIPSIS, room, ellipsisWidth);
    m_nameLabel->setString(
        ZVLabelBM::getStringGivenMaxWidth(m_nameLabel->getFont(), getName(), room - static_cast<float>(ellipsisWidth)) +
        ELLIPSIS);
}

void FriendBox::setAskable(bool askable) {
    m_energyButton->setEnabled(askable);
    m_energyButton->setColor(askable ? Color3B::WHITE : GREYED_COLOR);
    m_energyButton->setOpacity(askable ? OPAQUE : GREYED_OPACITY);
}

void FriendBox::buttonPressed(Ref* sender, ControlEvent event) {
    if (sender != m_energyButton) {
        return;
    }
    if (m_touchCallback) {
        m_touchCallback(this, event);
    }
    if (event == ControlEvent::TouchUpInside) {
        askForEnergy();
    }
}

void FriendBox::askForEnergy() {
    RUReredManager::getInstance()->play("se_decide");
    ZVSocial::getInstance()->sendRequest(ZVSocial::Network::Facebook, {m_facebookId}, RequestType::AskEnergy,
                                         "Please send me energy.");
    Request().askForEnergyAsync({m_facebookId});
    // Stops a second request from this box until the button is enabled again.
    m_energyButton->setEnabled(false);
}
