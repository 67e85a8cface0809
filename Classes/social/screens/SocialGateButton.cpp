/*
 * Fills a key slot with its sender and passes presses on to a callback.
 */
#include "social/screens/SocialGateButton.h"

#include "social/screens/SocialArt.h"

using namespace engine;

void SocialGateButton::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_bgBtn->finalize();
}

void SocialGateButton::setupButton(const std::string& name, const std::string& facebookId, ZVSprite* picture) {
    m_facebookName = name;
    m_facebookId = facebookId;
    // Without a picture the slot keeps the one it has, though name and id change.
    if (picture) {
        SocialArt::fitInto(m_imgAnchor, picture);
    }
}

void SocialGateButton::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    if (m_pressCallback) {
        m_pressCallback("");
    }
}
