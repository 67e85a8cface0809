/*
 * Moves the game between screens by pushing, stacking and popping layers. A push takes the old
 * layer off the stack, fades it out, swaps the new one into the scene and plays its entrance.
 * transitionLayerIn() ends that chain: it turns input back on, sets m_canTransition and runs the
 * next queued change. A plain push asked for while m_canTransition is false waits in m_queue.
 * Stacking leaves the covered layer on m_stack, suspended and paused, until layerPopped() wakes
 * it.
 */
#include "shell/LayerManager.h"

#include "account/AccountSystem.h"
#include "battle/combatant/BattleSettings.h"
#include "engine/Engine.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "menus/StatusBook.h"
#include "shell/ZVApp.h"
#include "shell/popups/NotificationLayer.h"
#include "shop/ShopManager.h"
#include "social/SocialServices.h"
#include "system/Report.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/ZVTutorialInitializer.h"
#include "tutorial/story/StoryLayer.h"

using namespace engine;
using Transition = ZVLayerStackTransition;

namespace {

constexpr float FADE_TIME = 0.6f;

// Switches event dispatch as a whole, not one layer's touches. leaveTopLayer() turns it off and
// transitionLayerIn() turns it on, so a push that never gets there leaves the game without input.
void setInputEnabled(bool enabled) {
    Director::getInstance()->getEventDispatcher()->setEnabled(enabled);
}

void reportNoScreen(ZVLayerType type) {
    sys::Report::warning("cannot make the screen of type " + std::to_string(static_cast<int>(type)));
}

ZVLayerType homeScreen() {
    return AccountSystem::isActiveAccountSet() ? ZVLayerType::WorldMap : ZVLayerType::Account;
}

void loadAchievementsOnce() {
    if (AccountSystem::isActiveAccountSet() && !SocialServices::getInstance()->loadedAchievementsOnce()) {
        SocialServices::getInstance()->loadAchievementData();
    }
}

} // namespace

// m_canTransition is cleared only after the load checks pass, so an early return does not block
// later pushes. The session still advances and popups still close, even for a request that is
// merely queued.
void LayerManager::pushLayer(ZVLayerType type, bool stopUpdate, bool hide, ZVLayerType prevType) {
    beginSession();
    if (!canBeginTransition(type, prevType, Transition::Push) || !canLoadBundles(type, prevType, Transition::Push)) {
        return;
    }
    prepareForPush();
    if (!canLoadLayer(type, prevType)) {
        showTextureProgress();
        return;
    }
    m_canTransition = false;
    retractHUD();
    // The HUD and the WorldMap check below ask about the outgoing top layer, so both must come
    // before leaveTopLayer() takes it off the stack.
    if (m_hud) {
        m_hud->transitioningToLayer(type, getTopLayerType(), true);
    }
    if (type == ZVLayerType::WorldMap && isTopLayer(type)) {
        ZVApp::getTriggeredPopupManager()->setIgnoreOnLoad(true);
    }
    ZVLayer* oldLayer = leaveTopLayer(type, stopUpdate, hide, prevType);
    ZVLayer* newLayer = createLayer(type);
    m_retainedTextures.clear();
    enterLayer(oldLayer, newLayer);
}

// During a transition this push is dropped, not queued, because queueLayer() carries only the
// types and the transition, not the combatants or settings.
void LayerManager::pushLayer(ZVLayerType type, CharacterData* player, CharacterData* enemy,
                             const BattleSettings& settings, bool stopUpdate, bool hide, ZVLayerType prevType) {
    // Before a new session begins, so that the screen on its way in can still open popups.
    if (!m_canTransition) {
        return;
    }
    beginSession();
    m_canTransition = false;
    prepareForPush();
    retractHUD();
    adjustStatusBook(type);
    if (m_hud) {
        m_hud->transitioningToLayer(type, getTopLayerType(), true);
    }
    ZVLayer* oldLayer = leaveTopLayer(type, stopUpdate, hide, prevType);
    enterLayer(oldLayer, createLayer(type, player, enemy, settings));
}

void LayerManager::createBattleLayer(CharacterData* player, CharacterData* enemy, Transition transition,
                                     ZVLayerType prevType) {
    createBattleLayer(player, enemy, BattleSettings(), transition, prevType);
}

void LayerManager::createBattleLayer(CharacterData* player, CharacterData* enemy, const BattleSettings& settings,
                                     Transition /*transition*/, ZVLayerType prevType) {
    pushLayer(ZVLayerType::Battle, player, enemy, settings, false, false, prevType);
}

void LayerManager::replaceWithLayer(ZVLayerType type, ZVLayerType prevType) {
    pushLayer(type, false, false, prevType);
}

void LayerManager::replaceWithPreviousLayer() {
    pushLayer(m_previousType);
}

void LayerManager::forceAccountLayer() {
    pushLayer(ZVLayerType::Account);
}

void LayerManager::beginSession() {
    incrementCallableSession();
    killAllPopups();
}

void LayerManager::prepareForPush() {
    if (m_tutorialLayer) {
        m_tutorialLayer->reset();
    }
    ZVTutorialInitializer::preprocessCurrentTutorialSequence();
    showLoading(true, false, false);
}

void LayerManager::retractHUD() {
    if (m_hud) {
        m_hud->retractAndHide(false, true, {});
    }
}

void LayerManager::adjustStatusBook(ZVLayerType type) {
    if (StatusBook* book = getStatusBook()) {
        book->adjustToLayer(type);
    }
}

ZVLayer* LayerManager::leaveTopLayer(ZVLayerType type, bool stopUpdate, bool hide, ZVLayerType prevType) {
    ZVLayer* oldLayer = popTopLayer();
    if (oldLayer && stopUpdate) {
        oldLayer->unscheduleUpdate();
    }
    if (oldLayer && hide) {
        oldLayer->setVisible(false);
    }
    // Must run before m_currentType is overwritten. Going from WorldMap to Shop with prevType None
    // records WorldMap. An explicit prevType wins, so a queued push keeps the origin noted when it
    // was queued.
    m_previousType = prevType == ZVLayerType::None ? m_currentType : prevType;
    m_currentType = type;
    setInputEnabled(false);
    return oldLayer;
}

void LayerManager::enterLayer(ZVLayer* oldLayer, ZVLayer* newLayer) {
    if (!newLayer) {
        // As with a damaged map. The push needs a layer to end on, and passes through it on the way home.
        reportNoScreen(m_currentType);
        newLayer = ZVLayer::createWithType<ZVLayer>(m_currentType);
        // Home is queued only when nothing else waits and the failed screen is not home itself,
        // which would otherwise be pushed again without end. With an active account, a Battle that
        // cannot be made yields a blank layer and a queued WorldMap.
        if (m_queue.empty() && m_currentType != homeScreen()) {
            queueLayer(homeScreen(), m_currentType, Transition::Push);
        }
    }
    newLayer->setStacked(false);
    newLayer->setTouchEnabled(false);
    // Must precede createTransition(). Without an old layer that call swaps at once and may run a
    // queued push, which expects to find this layer on top of the stack.
    m_stack.emplace_back(newLayer);
    createTransition(oldLayer, newLayer, Transition::Push);
    resyncGlobalCallables();
}

void LayerManager::createTransition(ZVLayer* oldLayer, ZVLayer* newLayer, Transition transition) {
    if (!oldLayer) {
        transitionLayerOut(nullptr, newLayer, transition);
        return;
    }
    oldLayer->layerSuspend();
    oldLayer->transitionOut(nullptr);
    // A screen that lay under a stacked one is still paused, and its fade would never end.
    oldLayer->resume();
    // The handle keeps the new layer alive through the fade, since it joins the scene only at the
    // swap.
    auto* swap = CallFunc::create([this, oldLayer, next = Handle<ZVLayer>(newLayer), transition] {
        transitionLayerOut(oldLayer, next, transition);
    });
    oldLayer->runAction(Sequence::create(FadeOut::create(FADE_TIME), swap));
}

// Push removes the old layer from the scene, Stack only hides and stops it, and Reveal skips
// addChild() because its layer is there already.
void LayerManager::transitionLayerOut(ZVLayer* oldLayer, ZVLayer* newLayer, Transition transition) {
    if (oldLayer && transition == Transition::Stack) {
        oldLayer->setVisible(false);
        oldLayer->setTouchEnabled(false);
        oldLayer->unscheduleUpdate();
    } else if (oldLayer) {
        oldLayer->removeFromParent();
    }
    if (transition != Transition::Reveal) {
        m_scene->addChild(newLayer, SCREEN_Z);
    }
    // With another change waiting, this layer is only a stopover: it gets no entrance, and the
    // loading overlay stays up because playEntrance() is what hides it.
    if (!m_queue.empty()) {
        transitionLayerIn(newLayer);
        return;
    }
    if (transition == Transition::Reveal) {
        newLayer->setVisible(true);
        newLayer->scheduleUpdate();
    }
    playEntrance(newLayer);
}

void LayerManager::playEntrance(ZVLayer* layer) {
    layer->resumeAudio();
    layer->setTouchEnabled(false);
    hideLoading();
    auto* entered = CallFunc::create([this, layer] { transitionLayerIn(layer); });
    // Both ways have to end in the entered callback, which turns input back on. A Custom layer
    // receives it and must run it when done; a Fade layer gets null, and the callback follows the
    // 0.6 second fade.
    switch (layer->getTransitionInType()) {
    case ZVLayer::TransitionType::Custom:
        layer->setOpacity(OPAQUE);
        layer->transitionIn(entered);
        break;
    case ZVLayer::TransitionType::Fade:
        layer->setOpacity(0);
        layer->transitionIn(nullptr);
        layer->runAction(Sequence::create(FadeIn::create(FADE_TIME), entered));
        break;
    }
}

void LayerManager::transitionLayerIn(ZVLayer* layer) {
    // Running the queue can take this layer off the stack and out of the scene, yet it is still
    // checked for a story afterwards.
    const Handle<ZVLayer> alive(layer);
    if (m_notificationLayer && m_currentType != ZVLayerType::Account) {
        m_notificationLayer->clearPopupSuppressionFlags();
    }
    loadAchievementsOnce();
    m_resumeSkipped = !m_queue.empty();
    if (!m_resumeSkipped) {
        resumeEnteredLayer(layer);
    }
    // Both are restored before the queue runs. A queued push would be queued again if
    // m_canTransition were still false, and it switches both off itself, which these lines would
    // undo if they came later.
    setInputEnabled(true);
    m_canTransition = true;
    runQueuedLayer();
    if (auto* story = dynamic_cast<StoryLayer*>(layer)) {
        story->doAction();
    }
}

void LayerManager::resumeEnteredLayer(ZVLayer* layer) {
    if (m_hud) {
        m_hud->enteredLayer(layer->getTypeId(), m_previousType, true);
    }
    layer->layerResume();
}

void LayerManager::stackLayer(ZVLayerType type, ZVLayerType prevType) {
    beginSession();
    if (type == m_currentType || !canLoadBundles(type, prevType, Transition::Stack)) {
        return;
    }
    retractHUD();
    adjustStatusBook(type);
    ZVTutorialInitializer::preprocessCurrentTutorialSequence();
    const Handle<ZVLayer> oldLayer(peekTopLayer());
    if (oldLayer) {
        oldLayer->layerSuspend();
        oldLayer->setPaused(true, false);
    }
    ZVLayer* layer = createLayer(type);
    // The old layer is already suspended and paused here, so layerPopped() is called to wake it. A
    // bare return would leave it frozen.
    if (!layer) {
        reportNoScreen(type);
        layerPopped();
        resyncGlobalCallables();
        return;
    }
    layer->setStacked(true);
    layer->setTouchEnabled(false);
    layer->setOpacity(0);
    auto* stacked = CallFunc::create([this, layer, oldLayer] {
        // A screen that was popped or replaced while it faded in must not hide what is on top now.
        if (layer == peekTopLayer()) {
            layerStacked(oldLayer);
        }
    });
    layer->runAction(Sequence::create(FadeIn::create(FADE_TIME), stacked));
    m_scene->addChild(layer);
    m_stack.emplace_back(layer);
    resyncGlobalCallables();
}

// The covered layer is hidden only after the fade, because it has to show through the new one
// until then.
void LayerManager::layerStacked(ZVLayer* oldLayer) {
    if (oldLayer) {
        oldLayer->layerSuspend();
        oldLayer->setVisible(false);
    }
    ZVLayer* top = peekTopLayer();
    top->setOpacity(OPAQUE);
    top->layerResume();
}

void LayerManager::popLayer(ZVLayerType type) {
    ZVLayer* layer = type == ZVLayerType::None ? popTopLayer() : nullptr;
    if (!layer) {
        return;
    }
    layer->layerSuspend();
    layer->transitionOut(nullptr);
    // The closing layer has already left m_stack, so the top is now the one it uncovers.
    // RemoveSelf comes last, after the callback has run.
    auto* popped = CallFunc::create([this, uncovered = Handle<ZVLayer>(peekTopLayer())] {
        // A screen that was pushed during the fade is resumed by its own entrance.
        if (uncovered == peekTopLayer()) {
            layerPopped();
        }
    });
    layer->runAction(Sequence::create(FadeOut::create(FADE_TIME), popped, RemoveSelf::create()));
}

// Reverses what stackLayer() did to the covered layer and makes its type current again. With an
// empty stack it does nothing.
void LayerManager::layerPopped() {
    const Handle<ZVLayer> top(peekTopLayer());
    if (!top) {
        return;
    }
    retractHUD();
    adjustStatusBook(top->getTypeId());
    if (m_hud) {
        m_hud->resynchronizeCallables();
    }
    top->resynchronizeCallables();
    top->setVisible(true);
    top->setPaused(false, false);
    top->layerResume();
    top->resumeAudio();
    m_currentType = top->getTypeId();
}

// More than a check: a refused request is queued. Its origin defaults to m_currentType, which
// already names the incoming screen. Account asked for while WorldMap gives way to Shop is queued
// as coming from Shop.
bool LayerManager::canBeginTransition(ZVLayerType type, ZVLayerType prevType, Transition transition) {
    if (!m_canTransition) {
        queueLayer(type, prevType == ZVLayerType::None ? m_currentType : prevType, transition);
    }
    return m_canTransition;
}

// Holds back plain pushes until endedTransition() is called, which also starts the next queued
// one.
void LayerManager::beginTransition() {
    m_canTransition = false;
}

void LayerManager::endedTransition() {
    m_canTransition = true;
    runQueuedLayer();
}

// Only the last entry is compared. Shop asked for twice in a row is queued once, with the first
// request's origin, while Shop, WorldMap, Shop makes three entries.
void LayerManager::queueLayer(ZVLayerType type, ZVLayerType prevType, Transition transition) {
    if (m_queue.empty() || m_queue.back().type != type) {
        m_queue.push_back({type, prevType, transition});
    }
}

bool LayerManager::runQueuedLayer() {
    if (m_queue.empty()) {
        return false;
    }
    // Copied, because pop_front() destroys the entry before its fields are used. One call takes
    // one entry; the next waits for a later transition to end.
    const TransitionData change = m_queue.front();
    m_queue.pop_front();
    switch (change.transition) {
    case Transition::Stack:
        stackLayer(change.type, change.previousType);
        break;
    case Transition::Push:
        popShopIfAsked();
        pushLayer(change.type, false, false, change.previousType);
        break;
    case Transition::Reveal:
        return false;
    }
    if (change.story) {
        loadInStory(change.story);
    }
    return true;
}

void LayerManager::popShopIfAsked() {
    ShopManager* shop = ZVApp::getShopManager();
    if (!shop->getPopRemoval()) {
        return;
    }
    // The request is used up even when the shop is not on top, so it cannot close a shop opened
    // later.
    shop->setPopRemoval(false);
    if (isTopLayer(ZVLayerType::Shop)) {
        popLayer();
    }
}
