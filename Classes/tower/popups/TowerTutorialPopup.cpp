/*
 * Steps through the tutorial's pages, sliding the next one in from the right while the former one
 * leaves to the left. A press switches the buttons off and animDone() switches them on again, so
 * no press can start a second slide during the first. On the last page the next button gives way
 * to the done button.
 */
#include "tower/popups/TowerTutorialPopup.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "shell/popups/PopupFactory.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::TowerTutorial, &TowerTutorialPopup::createCCB);

constexpr float SLIDE_DISTANCE = 20;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float SETTLE_SECONDS = 0.2f;

void fadeIn(Node* node) {
    node->setVisible(true);
    // Starting from zero gives FadeIn the whole range to cover, whatever opacity the node had.
    node->setOpacity(0);
    node->runAction(FadeIn::create(SLIDE_SECONDS));
}

ActionInterval* slideTo(float x) {
    return EaseExponentialInOut::create(MoveTo::create(SLIDE_SECONDS, Vec2(x, 0)));
}

} // namespace

void TowerTutorialPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_closeButton->enableExitOnBackButton();
    const std::string name = Towers::readFile(ZVApp::playerData()->getCurrentTower()).getString("Name");
    m_firstHeader->setString(ZVApp::stringForKey("tower_tutorial_page1_header") + name);
    for (Node* page : m_pages) {
        page->setVisible(page == m_pages.front());
    }
    m_doneNode->setVisible(false);
}

void TowerTutorialPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    getButtons().setEnabled(false);
    if (sender == m_nextButton) {
        moveToNextPage();
    } else {
        // Done and close both end here, and neither passes a result.
        doCallback();
    }
}

void TowerTutorialPopup::moveToNextPage() {
    if (isOnLastPage()) {
        return;
    }
    Node* outgoing = m_pages[m_page];
    // The index moves on at once, so isOnLastPage() below already speaks of the incoming page: the
    // second press takes it from 1 to 2, and the done button appears.
    Node* incoming = m_pages[++m_page];
    fadeIn(incoming);
    incoming->setPosition(SLIDE_DISTANCE, 0);
    incoming->runAction(slideTo(0));
    // The buttons come back after 0.5 seconds: 0.3 for the slide and 0.2 to settle.
    outgoing->runAction(Sequence::create(slideTo(-SLIDE_DISTANCE), DelayTime::create(SETTLE_SECONDS),
                                         CallFunc::create(this, &TowerTutorialPopup::animDone)));
    outgoing->runAction(FadeOut::create(SLIDE_SECONDS));
    if (isOnLastPage()) {
        m_nextNode->runAction(FadeOut::create(SLIDE_SECONDS));
        fadeIn(m_doneNode);
    }
}

void TowerTutorialPopup::animDone() {
    getButtons().setEnabled(true);
    // FadeOut leaves the node visible at zero opacity, so it is hidden for good here.
    m_nextNode->setVisible(!isOnLastPage());
}
