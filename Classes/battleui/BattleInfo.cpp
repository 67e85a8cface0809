/*
 * Shows a short message in a banner and picks the font size by the length of the text. The
 * vertical shifts are applied to the children and not to the banner itself, because BattleLayer
 * sets the banner's own position after loading it.
 */
#include "battleui/BattleInfo.h"

#include "battleui/tray/TrayUI.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <array>

using namespace engine;

namespace {

struct FontStep {
    std::size_t longestText;
    int fontSize;
};

constexpr std::array<FontStep, 3> FONT_STEPS = {{{63, 26}, {69, 24}, {72, 22}}};
constexpr int SMALLEST_FONT_SIZE = 20;

int fontSizeFor(const std::string& text) {
    for (const FontStep& step : FONT_STEPS) {
        // The first step that fits wins, so the limits must rise: 63 gives size 26, 64 gives 24,
        // 73 falls through to 20. The length is in bytes, so an accented letter in UTF-8 counts
        // more than once.
        if (text.size() <= step.longestText) {
            return step.fontSize;
        }
    }
    return SMALLEST_FONT_SIZE;
}

} // namespace

BattleInfo* BattleInfo::createCCB() {
    return loadScene<BattleInfo>("BattleInfo.ccbi");
}

void BattleInfo::onNodeLoaded(Node*, NodeLoader*) {
    Utils::recursiveSetCascadeOpacity(this, true);
    // The banner stands just above the player's tray; a tall screen raises the tray's frame, and the banner with it,
    // or the banner would lie on the frame's edge.
    for (Node* child : getChildren()) {
        child->setPositionY(child->getPositionY() + TrayUI::tallScreenRise());
    }
    if (m_messageLabel) {
        m_messageLabel->setString("");
        m_messageLabel->setWidth(m_containerNode->getContentSize().width);
        m_messageLabel->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    }
}

void BattleInfo::followShortScreenFrame(float drop) {
    for (Node* child : getChildren()) {
        // The shift is relative, so a second call would lower the banner again.
        child->setPositionY(child->getPositionY() - drop);
    }
}

void BattleInfo::setMessage(const std::string& text) {
    if (!m_messageLabel) {
        return;
    }
    TTFConfig font = m_messageLabel->getTTFConfig();
    // Font and text are set only when they differ, which spares the label needless work.
    if (font.fontSize != fontSizeFor(text)) {
        font.fontSize = fontSizeFor(text);
        m_messageLabel->setTTFConfig(font);
    }
    if (m_messageLabel->getString() != text) {
        m_messageLabel->setString(text);
    }
}
