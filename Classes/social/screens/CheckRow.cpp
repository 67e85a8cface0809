/*
 * Turns presses of the check button into a visible or hidden check icon, which is the row's whole
 * checked state, and then passes the event on to its list.
 */
#include "social/screens/CheckRow.h"

#include "rurered/RUReredManager.h"
#include "shell/util/Utils.h"
#include "social/screens/SocialArt.h"

using namespace engine;

namespace {

constexpr std::size_t CUT_BYTES = 3;

bool continuesCharacter(char byte) {
    // In UTF-8, the bytes after a character's first have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

std::string CheckRow::shortened(const std::string& name) {
    // "Éléna" has 7 bytes, so the cut falls at 4, inside the second accented letter, and steps
    // back to 3: "Él...". A name under three bytes stays whole.
    std::size_t length = name.size() < CUT_BYTES ? name.size() : name.size() - CUT_BYTES;
    while (length > 0 && continuesCharacter(name[length])) {
        --length;
    }
    return name.substr(0, length) + "...";
}

bool CheckRow::init() {
    SocialArt::loadAtlases();
    return Node::init();
}

void CheckRow::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_checkButton->finalize();
    m_checkButton->setCannotHighlightAfterExit(true);
    m_checkButton->addTouchValidationNode(m_hitbox);
    m_checkButton->setSwallowsTouches(false);
    Utils::attachChildToParent(m_checkIcon, m_checkButton);
    setChecked(false);
    Utils::recursiveSetCascadeOpacity(this, true);
}

void CheckRow::buttonPressed(Ref* sender, ControlEvent event) {
    if (sender != m_checkButton) {
        return;
    }
    if (event == ControlEvent::TouchUpInside) {
        RUReredManager::getInstance()->play("se_menu_tab_change");
        setChecked(!isChecked());
    }
    if (m_touchCallback) {
        m_touchCallback(this, event);
    }
}
