/*
 * Fills a ccbi layout with two large buttons and passes a press on to the matching callback.
 * onNodeLoaded sets the Facebook texts, which need nothing from the owner, and initWithData adds
 * the other choice's title, the callbacks and the order.
 */
#include "account/screens/LoginButtons.h"

#include "account/screens/OrDivider.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"

using namespace engine;

namespace {

constexpr int FACEBOOK_LOGIN_GEMS = 60;

// Takes its text by value because upperCase changes it in place.
std::string inCapitals(std::string text) {
    ZVPrint::upperCase(text);
    return text;
}

} // namespace

LoginButtons* LoginButtons::createCCB() {
    return loadScene<LoginButtons>("LoginButtons.ccbi");
}

void LoginButtons::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    Utils::attachChildToParent(m_fbTitleNode, m_fbButton);
    m_fbLoginText->setString(inCapitals(ZVApp::stringForKey("btn_login")));
    m_fbRewardsText->setString(inCapitals(
        ZVPrint::stringWithFormat(ZVApp::stringForKey("btn_login_free_gems_fmt").c_str(), FACEBOOK_LOGIN_GEMS)));
    getButtons().finalize();
}

void LoginButtons::initWithData(const std::function<void()>& facebookCallback, std::string optionTitle,
                                const std::function<void()>& optionCallback, bool swap) {
    // Exchanges the places of the two whole nodes, so each button keeps its own title and
    // callback.
    if (swap) {
        const Vec2 first = m_fbNode->getPosition();
        m_fbNode->setPosition(m_optionNode->getPosition());
        m_optionNode->setPosition(first);
    }
    fillOrDivider(m_separatorText, m_dividerLeft, m_dividerRight);
    m_optionButton->setTitleForState(inCapitals(std::move(optionTitle)));
    m_facebookCallback = facebookCallback;
    m_optionCallback = optionCallback;
}

void LoginButtons::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Disabled first, so that a callback can enable the buttons again. If no callback matches,
    // nobody else would do so, hence the last branch.
    setButtonsEnabled(false);
    if (sender == m_fbButton && m_facebookCallback) {
        m_facebookCallback();
    } else if (sender == m_optionButton && m_optionCallback) {
        m_optionCallback();
    } else {
        setButtonsEnabled(true);
    }
}
