#include "tower/Towers.h"

#include "data/PlayerData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "rurered/RUReredManager.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "system/Report.h"

using namespace engine;

namespace Towers {

ValueMap readFile(const std::string& towerId) {
    const sys::Report::ExpectedMiss expected;
    return ZVCrypto().loadEncryptedValueMapFromFile("plist/tower/" + towerId + ".plist");
}

AnalyticsEvent funnelEvent(std::string name) {
    return AnalyticsEvent(std::move(name)).levelMaxZone().value(1).funnel("Environmental_Tower");
}

void track(std::string name) {
    funnelEvent(std::move(name)).with("Tower_ID", ZVApp::playerData()->getCurrentTower()).send();
}

void track(std::string name, int floor, int value) {
    funnelEvent(std::move(name))
        .value(value)
        .with("Tower_ID", ZVApp::playerData()->getCurrentTower())
        .with("Floor_ID", floor)
        .send();
}

void playSound(const char* label) {
    RUReredManager::getInstance()->play(label);
}

void showFrameIfLoaded(Sprite* sprite, const std::string& frame) {
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->findSpriteFrame(frame));
}

void tintBySkin(Node* node, const std::string& skin, const std::array<Color3B, 4>& colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (skin == Settings::UI_SKIN_SUBSTRINGS[i]) {
            node->setColor(colors[i]);
        }
    }
}

Label* labelInPlaceOf(Node* placeholder, const std::string& text, float size, int stroke, const Color4B& strokeColor) {
    placeholder->setVisible(false);
    Label* label = Label::createWithTTF(text, FONT, size, Size::ZERO, TextHAlignment::Center);
    Utils::enableTightOutline(label, strokeColor, stroke);
    label->setPosition(placeholder->getPosition());
    return label;
}

} // namespace Towers
