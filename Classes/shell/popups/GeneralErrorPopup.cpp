/*
 * Shows a title and a message taken from one attribute, with an optional change of ribbon, and
 * reports back when its button is pressed. onNodeLoaded must run before any text is set, because
 * setText places the message relative to the position recorded there.
 */
#include "shell/popups/GeneralErrorPopup.h"

#include "engine/Engine.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::GeneralError, &GeneralErrorPopup::createCCB);

constexpr float HEADER_WIDTH = 300;
constexpr float BODY_WIDTH = 330;

} // namespace

void GeneralErrorPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Kept from the scene so that setText shifts from this fixed point; shifting from the current
    // position would add up over repeated calls.
    m_bodyX = m_bodyLabel->getPositionX();
    m_button->enableExitOnBackButton();
    m_button->finalize();
}

void GeneralErrorPopup::initializeAttributes(const Value& attribute) {
    // A value that is neither text nor a map leaves the scene's content as it is.
    if (attribute.isString()) {
        setText(attribute.asString());
    } else if (attribute.isMap()) {
        const ValueMap& notice = attribute.asValueMap();
        setText(notice.getString(TEXT));
        setRibbon(notice.getString(RIBBON));
    }
}

void GeneralErrorPopup::setRibbon(const std::string& frame) {
    // With a frame that is not found, the ribbon keeps its present look.
    if (SpriteFrame* ribbon = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        m_ribbon->setSpriteFrame(ribbon);
    }
}

void GeneralErrorPopup::setText(const std::string& text) {
    std::string title;
    std::string message;
    // "Connection lost|Try again" gives the title "Connection lost" and the message "Try again".
    Utils::stripComponents(text, '|', {&title, &message});

    m_headerLabel->setString(title);
    m_headerLabel->setAlignment(TextHAlignment::Center);
    m_headerLabel->setWidth(HEADER_WIDTH);
    m_bodyLabel->setString(message);
    m_bodyLabel->setAlignment(TextHAlignment::Left);
    m_bodyLabel->setWidth(BODY_WIDTH);
    // The lines keep to the left of their box, which stands so that the block of them is in the middle under the
    // title rather than against the box's left edge.
    const float slack = std::max(0.0f, BODY_WIDTH - m_bodyLabel->getTextSize().width);
    // A text 250 wide leaves 80 of 330 free and moves right by 40; one of 330 or more does not
    // move.
    m_bodyLabel->setPositionX(m_bodyX + slack / 2);
}

void GeneralErrorPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_button) {
        m_button->setEnabled(false);
        doCallback();
    }
}
