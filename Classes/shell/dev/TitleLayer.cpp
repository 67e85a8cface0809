/*
 * Builds the title screen and acts on its buttons. init loads the two sprite sheets first, because
 * the backdrop and the buttons look up their frames by name. The buttons share one handler and are
 * told apart by tag. A press disables the whole group, which comes back when the account panel
 * closes, when the layer resumes, or at once for a tag without an action.
 */
#include "shell/dev/TitleLayer.h"

#include "account/AccountSystem.h"
#include "account/screens/AccountInfoMenu.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/dev/EquipContainer.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVControlButton.h"

#include <cstdio>

using namespace engine;

namespace {

// The backdrop lies below children added at the default order of 0, and the account panel covers
// the buttons.
enum ZOrder { BACKGROUND_Z = -2000, LOGO_Z = -1999, BUTTON_Z = 1000, ACCOUNT_PANEL_Z = 3000 };

constexpr float LOGO_MARGIN = 100;
constexpr float BUTTON_GAP = 30;
constexpr float ACCOUNT_BUTTON_Y = 200;
constexpr const char* TITLE_FONT = "Zerudar-Bold.ttf";
constexpr float TITLE_FONT_SIZE = 35;
constexpr Vec2 TITLE_ANCHOR(0.5f, 0.4f);
constexpr Vec2 SLOT_POSITION(400, 400);
constexpr float SLOT_SCALE = 0.5f;

} // namespace

bool TitleLayer::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_landing_page.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    addBackdrop();
    std::printf("ACCOUNT PATH:%s\n", AccountSystem::getWritablePath().c_str());
    addVersion();
    addButtons();
    Utils::recursiveSetCascadeOpacity(this, true);

    // createCCB can return null, and the title screen then opens without the slot.
    if (EquipContainer* slot = EquipContainer::createCCB(EquipContainer::EquipContainerSize::Small)) {
        slot->setScale(SLOT_SCALE);
        slot->setPosition(SLOT_POSITION);
        addChild(slot);
    }
    return true;
}

void TitleLayer::addBackdrop() {
    if (Sprite* background = Sprite::createWithSpriteFrameName("account_bg.png")) {
        background->setPosition(ZVApp::screenCenter());
        addChild(background, BACKGROUND_Z);
    }
    if (Sprite* logo = Sprite::createWithSpriteFrameName("account_logo.png")) {
        logo->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        // The anchor is the logo's top middle, so its top edge lies 100 below the top of the
        // screen.
        logo->setPosition(ZVApp::screenCenter().x, ZVApp::screenSize().height - LOGO_MARGIN);
        addChild(logo, LOGO_Z);
    }
}

void TitleLayer::addVersion() {
    if (ZVApp::appVersion().empty()) {
        return;
    }
    Label* version =
        Label::createWithBMFont("textures/font_zerudar_28_stroke.fnt", ZVApp::appVersion(), TextHAlignment::Right);
    version->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
    // The screen size taken as a point is the top right corner, which matches the label's anchor.
    version->setPosition(ZVApp::screenSize());
    addChild(version);
}

void TitleLayer::addButtons() {
    ZVControlButton* account =
        addButton(Label::createWithBMFont("textures/font_zerudar_28.fnt", "ACCOUNT"), "btn_size1.png", ACCOUNT_TAG);
    account->setPositionY(ACCOUNT_BUTTON_Y);

    ZVControlButton* start =
        addButton(Label::createWithTTF("START", TITLE_FONT, TITLE_FONT_SIZE), "btn_size3.png", START_TAG);
    // The distance runs from anchor to anchor: an account button 90 high puts this one at 200 + 90
    // + 30 = 320. The visible gap is exactly 30 when both have the same height and anchor.
    start->setPositionY(account->getPositionY() + account->getContentSize().height + BUTTON_GAP);

    ZVControlButton* debug =
        addButton(Label::createWithBMFont("textures/font_console.fnt", "DEBUG"), "btn_size2.png", DEBUG_TAG);
    // Half the logo's margin puts the button's anchor in the middle of the strip above the logo.
    debug->setPositionY(ZVApp::screenSize().height - LOGO_MARGIN / 2);

    ZVControlButton* work =
        addButton(Label::createWithTTF("WORK", TITLE_FONT, TITLE_FONT_SIZE), "btn_size2.png", WORK_TAG);
    // With a centred anchor, this rests the button's lower edge on the bottom of the screen.
    work->setPositionY(work->getContentSize().height / 2);
}

ZVControlButton* TitleLayer::addButton(Node* title, const std::string& frame, Tag tag) {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName(frame);
    ZVControlButton* button = ZVControlButton::create(title, background);
    button->setPreferredSize(background->getOriginalSize());
    button->setTitleColorForState(Color3B::BLACK);
    button->setLabelAnchorPoint(TITLE_ANCHOR);
    button->setPositionX(ZVApp::screenCenter().x);
    button->addHandler(this, &TitleLayer::buttonPressed);
    // The tag is what buttonPressed switches on, so a new button needs its own tag and a case
    // there.
    addChild(button, BUTTON_Z, tag);
    m_buttons.add(button);
    return button;
}

void TitleLayer::doLayerStart() {
    ZVApp::layerManager()->checkUpdate();
}

void TitleLayer::doLayerResume() {
    m_buttons.setEnabled(true);
}

void TitleLayer::doLayerSuspend() {
    m_buttons.setEnabled(false);
}

void TitleLayer::doResumeAudio() {
    RUReredManager::getInstance()->keepBGM(MusicLabel::WorldMap);
}

void TitleLayer::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Disabling the group before acting keeps a second tap from starting another action while the
    // first is under way.
    m_buttons.setEnabled(false);
    RUReredManager::getInstance()->play("se_decide");
    // The cast holds because addButton attaches this handler to buttons only, and those are nodes.
    switch (static_cast<Node*>(sender)->getTag()) {
    case START_TAG:
        startGame();
        break;
    case ACCOUNT_TAG:
        showAccountInfo();
        break;
    case WORK_TAG:
        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Work);
        break;
    // DEBUG_TAG has no case, so its press ends here and the buttons work again at once.
    default:
        m_buttons.setEnabled(true);
    }
}

// Nothing here enables the buttons again, so after a start they stay off until doLayerResume.
void TitleLayer::startGame() {
    ZVApp::playerData()->saveDataLocal();
    AnalyticsEvent("Single_Player").value(1).funnel("First_time_play").send();
    ZVApp::layerManager()->resumeGame();
}

void TitleLayer::showAccountInfo() {
    // They are already off after a press, and repeating it keeps the rule for a call from
    // elsewhere.
    m_buttons.setEnabled(false);
    // closeAccountInfo finds the panel by this tag, so both must use the same one.
    addChild(AccountInfoMenu::create([this](bool) { closeAccountInfo(); }, {}), ACCOUNT_PANEL_Z, ACCOUNT_PANEL_TAG);
}

void TitleLayer::closeAccountInfo() {
    m_buttons.setEnabled(true);
    // This runs inside the panel's own callback, so the removal comes last and nothing uses the
    // panel after it.
    removeChildByTag(ACCOUNT_PANEL_TAG);
}
