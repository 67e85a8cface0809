// Opening and closing the status book, and the lesson that introduces it.

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialBook.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;

namespace {

constexpr float REVEAL_SECONDS = 0.5f;
constexpr int REVEAL_TAG = 101;
constexpr float SWAP_SPOTLIGHT_SCALE = 1.2f;
constexpr Vec2 SWAP_SPOTLIGHT_RISE{0, 5};
constexpr Size SWAP_SPOTLIGHT_MARGIN{0, 38};

void completeLesson() {
    ZVApp::playerData()->completeCurrentTutorialSequence();
    ZVApp::playerData()->saveDataLocal();
}

} // namespace

bool StatusBook::inBookLesson() const {
    return ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::StatusBook, m_opponent);
}

void StatusBook::willTriggerShow() {
    setVisible(true);
    setMenuButtonsEnabled(true);
    if (inBookLesson()) {
        coverWithLesson();
    }
    m_userStatsContent->getButton("shieldSwap")->setIgnoringTouches(false);
}

void StatusBook::coverWithLesson() {
    if (!m_tutorialBook) {
        m_tutorialBook = TutorialBook::createCCB(m_opponent);
        if (m_tutorialBook) {
            m_tutorialBook->setPosition(getContentSize() / 2);
            addChild(m_tutorialBook);
        }
    }
    for (Node* group : {m_buttonGroupNode.get(), m_contentGroupNode.get()}) {
        Utils::recursiveSetCascadeOpacity(group, true);
        group->setOpacity(0);
        group->setVisible(false);
    }
}

void StatusBook::onShow() {
    if (inBookLesson()) {
        m_tutorialStep = TutorialStep::Opened;
        m_tutorialRunning = true;
        nextTutorialStep();
    }
}

void StatusBook::willTriggerHide() {
    setMenuButtonsEnabled(false);
    if (inBookLesson()) {
        clearTutorialHints();
        if (m_tutorialStep == TutorialStep::SwapShown) {
            completeLesson();
        }
    }
}

void StatusBook::clearTutorialHints() {
    LessonOverlay::dismiss(m_tutorialText);
    LessonOverlay::dismiss(m_tutorialArrow);
}

void StatusBook::tutorialButtonPressed(TutorialText* /*bubble*/) {
    nextTutorialStep();
}

void StatusBook::nextTutorialStep() {
    clearTutorialHints();
    if (!inBookLesson()) {
        return;
    }
    switch (m_tutorialStep) {
    case TutorialStep::NotStarted:
        m_tutorialStep = TutorialStep::Opened;
        break;
    case TutorialStep::Opened:
        m_tutorialStep = TutorialStep::Explaining;
        LessonOverlay::releaseBlocker();
        break;
    case TutorialStep::Explaining:
        m_tutorialStep = TutorialStep::Done;
        finishLesson();
        break;
    case TutorialStep::PointAtSwap:
        m_tutorialStep = TutorialStep::SwapShown;
        pointAtSwapButton();
        break;
    case TutorialStep::Done:
    case TutorialStep::SwapShown:
        break;
    }
}

void StatusBook::finishLesson() {
    LessonOverlay::releaseBlocker();
    if (Node* cover = std::exchange(m_tutorialBook, nullptr)) {
        cover->runAction(Sequence::create(FadeOut::create(REVEAL_SECONDS), RemoveSelf::create()));
    }
    for (Node* group : {m_buttonGroupNode.get(), m_contentGroupNode.get()}) {
        group->runAction(ZVActions::generateProportionalFadeVisibilityAction(group, ZVActions::FadeActionType::FadeIn,
                                                                             REVEAL_SECONDS, 0, OPAQUE, REVEAL_TAG));
    }

    LayerManager* layers = ZVApp::layerManager();
    updateButtonsForTutorial(layers->getTopLayerType());
    m_userStatsContent->updateButtonsForTutorial();
    completeLesson();
    if (MapUI* topBar = layers->getHUD()->getMapUI()) {
        topBar->updateSidebarButtons(true);
    }
    trackTutorialStep("36");
    m_tutorialRunning = false;
}

void StatusBook::pointAtSwapButton() {
    const Rect button = LessonOverlay::worldRectOf(m_userStatsContent->getButton("weaponSwap"));
    const Size size = button.size * SWAP_SPOTLIGHT_SCALE;
    TutorialLayer* overlay = LessonOverlay::layer();
    LessonOverlay::blockAllButSpotlight(
        LessonOverlay::rectAround(button.getCenter() + SWAP_SPOTLIGHT_RISE, size + SWAP_SPOTLIGHT_MARGIN));
    overlay->getBlocker()->setAlwaysCheckTexture(true);
    m_tutorialArrow = LessonOverlay::showArrow(overlay->getDownArrow(true), Vec2::ANCHOR_MIDDLE_BOTTOM,
                                               button.getCenter() + Vec2(0, size.height / 2), overlay->getVertBounce());
}
