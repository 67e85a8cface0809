/*
 * Runs the popup queue over a shared shade: creating popups, covering and uncovering them, and
 * delivering each result. The back of the queue is the current popup. A request goes through
 * setPopupNotification to showPopupNotification, and a popup's report goes through
 * hidePopupNotification to doPopupCallback, which removes the entry, brings back what lay below
 * and then calls the requester. The stored closing result marks an entry as leaving and guards
 * against a second report. Entries are shared pointers because callbacks may change the queue
 * while one is being handled.
 */
#include "shell/popups/NotificationLayer.h"

#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/PopupBase.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "system/Report.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr int BACKGROUND_Z = -1;
constexpr int POPUP_Z = 2000;
constexpr int ALERT_BACKGROUND_Z = 3000;
constexpr int BACKGROUND_FADE_IN_TAG = 16;
constexpr int BACKGROUND_FADE_OUT_TAG = 9;
constexpr float EXIT_EASE_RATE = 0.2f;

/// The two currency shops hang from the top of the screen, and leave by fading.
bool hangsFromTop(const PopupBase* popup) {
    return popup->getType() == Popup::Type::BuyGems || popup->getType() == Popup::Type::BuyCoins;
}

// Tells whether an exit animation would show anything. Hidden, fully clear or zero-scaled popups
// are finished without one.
bool canBeSeen(const PopupBase* popup) {
    return popup->isVisible() && popup->getOpacity() != 0 && popup->getScale() >= std::numeric_limits<float>::epsilon();
}

// Called when a popup is created, so a queued one is reported before it is shown. InsufficientGems
// sends a second event when the purchase source is energy; types not named here send nothing.
void reportConsideration(Popup::Type type) {
    if (type == Popup::Type::BuyGems) {
        AnalyticsEvent("Shop_IAP_Consideration").value(1).funnel("Economy", "GEMS_Shop").send();
    } else if (type == Popup::Type::BuyCoins) {
        AnalyticsEvent("SC_IAP_Consideration").value(1).funnel("Economy", "SC_Shop").send();
    } else if (type == Popup::Type::InsufficientGems) {
        AnalyticsEvent("Popup_IAP_Consideration").value(1).funnel("Economy", "GEMS_Shop").send();
        if (ZVApp::getKontagentManager()->getPurchaseSource() == PurchaseSourceEnergy) {
            AnalyticsEvent("Energy_Not_Enough_Gems").levelZone().value(1).funnel("Energy").withZoneAndBattle().send();
        }
    }
}

} // namespace

NotificationLayer* NotificationLayer::create(ZVLayerType type, CallFunc* endAction) {
    auto* layer = createWithType<NotificationLayer>(type);
    if (layer) {
        layer->m_endAction = endAction;
    }
    return layer;
}

NotificationLayer::NotificationLayer() = default;

NotificationLayer::~NotificationLayer() = default;

bool NotificationLayer::init() {
    if (!ZVLayer::init()) {
        return false;
    }
    m_background = addBackground("NotificationLayer Background", BACKGROUND_Z);
    m_alertBackground = addBackground("NotificationLayer Alert Background", ALERT_BACKGROUND_Z);
    // Runs clearCutTexts repeatedly for as long as the layer is scheduled.
    schedule(&NotificationLayer::clearCutTexts);
    return true;
}

LayerBlocker* NotificationLayer::addBackground(const std::string& name, int zOrder) {
    const Size screen = ZVApp::info().size;
    auto* background = LayerBlocker::create(LayerBlocker::SHADE, screen.width, screen.height);
    background->setName(name);
    background->setVisible(false);
    addChild(background, zOrder);
    return background;
}

/// The popup may be the very caller that is having it removed, so it lives to the end of the frame.
void NotificationLayer::discard(PopupBase* popup) {
    popup->retain();
    popup->autorelease();
    popup->removeFromParent();
    // Called explicitly because a covered popup has already been taken off the layer, while its
    // exit action may still be waiting to run.
    popup->cleanup();
}

void NotificationLayer::clearPopupSuppressionFlags() {
    m_standardPopupsSuppressed = false;
    m_alertPopupsSuppressed = false;
}

Popup::Type NotificationLayer::getTopPopupType() const {
    return m_queue.empty() ? Popup::Type::None : m_queue.back()->popup->getType();
}

// Suppression refuses every type. Otherwise only a second Tower is refused, wherever in the queue
// the first one stands.
bool NotificationLayer::acceptsPopup(Popup::Type type) const {
    const auto sameType = [type](const Entry& entry) { return entry->popup->getType() == type; };
    return !m_standardPopupsSuppressed && !(type == Popup::Type::Tower && std::ranges::any_of(m_queue, sameType));
}

// Loops because finishing one popup can bring up another that is already closing. Each pass
// removes the back entry, so the loop moves forward. The fade-out is stopped so that it does not
// go on clearing the shade for the next popup.
void NotificationLayer::finishClosingPopup() {
    while (!m_queue.empty() && m_queue.back()->closingResult) {
        m_background->stopAllActionsByTag(BACKGROUND_FADE_OUT_TAG);
        doPopupCallback(m_queue.back().get(), *m_queue.back()->closingResult);
    }
}

NotificationLayer::Entry NotificationLayer::createPopupData(Popup::Type type, const Popup::Callback& callback,
                                                            const Value& attribute) {
    PopupBase* popup = PopupFactory::create(type);
    if (!popup) {
        sys::Report::warning("no popup of type " + std::to_string(static_cast<int>(type)));
        // A blank that closes as soon as its turn comes, so that the caller hears "no choice".
        popup = createObject<PopupBase>();
        popup->setScheduledToClose(true);
    }
    reportConsideration(type);
    popup->initializeAttributes(attribute);
    popup->initializeType(type);
    popup->setCascadeOpacityEnabled(true);
    popup->setVisible(false);

    auto entry = std::make_shared<PopupData>();
    entry->callback = callback;
    entry->popup = popup;
    entry->requestedType = type;
    return entry;
}

// The new popup normally covers the current one, which leaves the layer but stays in the queue to
// be shown again later. With overPrevious the current one stays on the layer underneath. A refused
// request returns without running its callback.
void NotificationLayer::setPopupNotification(Popup::Type type, const Popup::Callback& callback, const Value& attribute,
                                             bool overPrevious, bool replaceSameType) {
    if (!acceptsPopup(type)) {
        return;
    }
    // The popup under a waiting notice is in the middle of a purchase. Covered, it would lose its timers, and nothing
    // would ever take the notice away.
    const bool waitingForStore = m_alertPopup && m_scaleInAlert;
    if (waitingForStore && !m_queue.empty() && !overPrevious && !replaceSameType) {
        addToQueue(type, callback, attribute);
        return;
    }
    Popup::Callback entryCallback = callback;
    if (!m_queue.empty() && !overPrevious) {
        // A copy of the shared pointer, so that the entry outlives the pop_back below.
        const Entry covered = m_queue.back();
        covered->popup->removeFromParent();
        if (replaceSameType && covered->popup->getType() == type) {
            // The replacement answers to the requester of the popup it replaces; the callback
            // passed in is not used in this case.
            entryCallback = covered->callback;
            m_queue.pop_back();
        }
    }
    const Entry entry = createPopupData(type, entryCallback, attribute);
    entry->popup->setOverPrevious(overPrevious);
    // Queued before it is shown, because placement counts the queue and closing looks the popup up
    // in it.
    m_queue.push_back(entry);
    addChild(entry->popup, POPUP_Z);
    showPopupNotification(entry.get());
}

// Inserts at the front, which is the far end from the popup on screen. With A showing, adding B
// gives [B, A], and B appears once A has left.
void NotificationLayer::addToQueue(Popup::Type type, const Popup::Callback& callback, const Value& attribute) {
    const Entry entry = createPopupData(type, callback, attribute);
    m_queue.insert(m_queue.begin(), entry);
}

// Brings back a popup that was covered, adding it to the layer again if it had been removed.
void NotificationLayer::setPopupNotification(PopupData* data) {
    Utils::recursiveSetCascadeOpacity(data->popup, true);
    data->popup->setVisible(false);
    if (data->popup->getParent() != this) {
        addChild(data->popup, POPUP_Z);
    }
    // A popup that reported while it was covered only has its waiting exit left to run.
    if (!data->closingResult) {
        showPopupNotification(data);
    }
}

void NotificationLayer::showPopupNotification(PopupData* data) {
    // Holds the entry for the whole method, since setup or a callback may take it out of the
    // queue.
    const Entry entry = data->shared_from_this();
    PopupBase* popup = entry->popup;
    if (popup->getScheduledToClose()) {
        // The popup is still invisible here, so it gets no exit animation of its own.
        hidePopupNotification(popup, Popup::NO_CHOICE);
        return;
    }
    placePopup(popup);
    if (!popup->setupPopup()) {
        // Failed setup ends the popup at once, with no fade, and the requester still gets an
        // answer.
        doPopupCallback(data, Popup::NO_CHOICE);
        return;
    }
    popup->setNotificationCallback(std::bind_front(&NotificationLayer::popupClosedCallback, this));
    // Its setup may have covered it with another popup, or changed the screen.
    if (popup->getParent() != this) {
        return;
    }
    // Starts clear, waits 0.2 seconds, then accepts touches as the fade-in begins; the sound plays
    // after the fade.
    popup->setOpacity(0);
    popup->setVisible(true);
    popup->runAction(Sequence::create(DelayTime::create(ENTRANCE_DELAY),
                                      CallFunc::create(popup, &PopupBase::setTouchLayerEnabled, true),
                                      EaseInOut::create(FadeIn::create(popup->getTransitionInTime()), EASE_RATE),
                                      ZVAudioInstant::create("se_menu_expand")));
    Utils::recursiveSetCascadeOpacity(popup, true);
    fadeBackgroundIn();
    if (popup->getOverPrevious()) {
        // Puts the shade between the two popups. With the lower at 2002 and the new one at 2004,
        // the shade goes to 2003 and dims the lower one.
        m_background->setLocalZOrder(popup->getLocalZOrder() - 1);
    }
}

void NotificationLayer::placePopup(PopupBase* popup) {
    const Size screen = ZVApp::screenSize();
    popup->setPosition(screen.width / 2, hangsFromTop(popup) ? screen.height : screen.height / 2);
    // Every other Z is left free for the background.
    popup->setLocalZOrder(POPUP_Z + 2 * static_cast<int>(m_queue.size()));
}

FiniteTimeAction* NotificationLayer::prepareBackgroundFade(bool in) {
    const auto type = in ? ZVActions::FadeActionType::FadeIn : ZVActions::FadeActionType::FadeOut;
    return ZVActions::prepareProportionalFadeVisibilityAction(m_background, type, FADE_TIME, 0, BACKGROUND_OPACITY,
                                                              BACKGROUND_FADE_IN_TAG, BACKGROUND_FADE_OUT_TAG);
}

void NotificationLayer::fadeBackgroundIn() {
    // Enabled before the fade starts, so that input is held back as soon as the shade is visible.
    m_background->setEnabled(true);
    auto* enable = CallFunc::create(m_background, &LayerBlocker::setEnabled, true);
    m_background->runAction(tagged(Sequence::create(prepareBackgroundFade(true), enable), BACKGROUND_FADE_IN_TAG));
}

void NotificationLayer::fadeBackgroundOut(CallFunc* then) {
    FiniteTimeAction* fade = prepareBackgroundFade(false);
    // When there is nothing to fade, the delay is dropped as well, so the closing call is not held
    // up.
    auto* delay = fade ? DelayTime::create(BACKGROUND_EXIT_DELAY) : nullptr;
    auto* disable = CallFunc::create(m_background, &LayerBlocker::setEnabled, false);
    m_background->runAction(tagged(Sequence::create(delay, fade, disable, then), BACKGROUND_FADE_OUT_TAG));
}

void NotificationLayer::resetBackground() {
    // A banner on screen is using the background too.
    if (m_customNode) {
        m_background->stopAllActionsByTag(BACKGROUND_FADE_IN_TAG);
        m_background->stopAllActionsByTag(BACKGROUND_FADE_OUT_TAG);
        return;
    }
    m_background->stopAllActions();
    m_background->setVisible(false);
    m_background->setEnabled(false);
    // The next fade-in then starts from clear.
    m_background->setOpacity(0);
}

void NotificationLayer::popupClosedCallback(PopupBase* popup, int result) {
    hidePopupNotification(popup, result);
}

// Starts the exit. For the last popup the closing call travels with the shade's fade-out, so the
// queue empties only after the shade has gone. With others queued it follows the popup's own exit
// animation, or runs immediately if the popup cannot be seen.
void NotificationLayer::hidePopupNotification(PopupBase* popup, int result) {
    const auto found = std::ranges::find_if(m_queue, [popup](const Entry& entry) { return entry->popup == popup; });
    // A popup reports once, however often it is tapped on its way out.
    if (found == m_queue.end() || (*found)->closingResult) {
        return;
    }
    (*found)->closingResult = result;
    CallFunc* finish = closingCall(found->get());
    if (m_queue.size() == 1) {
        // The exchange hands the closing call to the shade and leaves null here, so the popup's
        // own sequence does not run it too.
        fadeBackgroundOut(std::exchange(finish, nullptr));
    }
    if (canBeSeen(popup)) {
        const float time = popup->getTransitionOutTime();
        FiniteTimeAction* exit =
            hangsFromTop(popup) ? static_cast<FiniteTimeAction*>(FadeTo::create(time, 0)) : ScaleTo::create(time, 0);
        popup->runAction(Sequence::create(EaseInOut::create(exit, EXIT_EASE_RATE), finish));
    } else if (finish) {
        finish->execute();
    }
}

// Holds the entry weakly. If the popup was finished or killed first, the lock fails and nothing
// happens. A shared pointer would also make a ring: the entry holds the popup, the popup its
// action, and the action the entry.
CallFunc* NotificationLayer::closingCall(PopupData* data) {
    return CallFunc::create([this, weakEntry = data->weak_from_this()] {
        if (const Entry entry = weakEntry.lock()) {
            doPopupCallback(entry.get(), *entry->closingResult);
        }
    });
}

// Removes the entry and delivers its result. An entry no longer in the queue is ignored, so the
// requester is answered at most once.
void NotificationLayer::doPopupCallback(PopupData* data, int result) {
    const Entry entry = data->shared_from_this();
    // Read before the erase, after which the back is a different entry.
    const bool wasOnTop = !m_queue.empty() && m_queue.back() == entry;
    if (std::erase(m_queue, entry) == 0) {
        return;
    }
    discard(entry->popup);

    if (m_queue.empty()) {
        resetBackground();
        if (m_popupEndedCallback) {
            // The queue-empty callback comes before the requester's own callback and receives
            // NO_CHOICE, not the popup's result.
            m_popupEndedCallback(Popup::NO_CHOICE);
        }
    } else if (entry->popup->getOverPrevious()) {
        // The popup below was never taken off the layer, so only the shade has to move back
        // beneath it.
        m_background->setLocalZOrder(m_queue.back()->popup->getLocalZOrder() - 1);
    } else if (wasOnTop) {
        // A popup that ended further down the queue leaves the one on screen undisturbed.
        setPopupNotification(m_queue.back().get());
    }

    if (entry->callback) {
        // Last, so that a callback opening another popup finds the queue and shade already
        // settled.
        entry->callback(result);
    }
}

void NotificationLayer::killAllPopupNotifications() {
    resetBackground();
    // The queue is emptied before anything is discarded, so code run by a removal does not find
    // the killed entries in it. After the reversal the topmost popup goes first.
    std::vector<Entry> killed = std::exchange(m_queue, {});
    std::ranges::reverse(killed);
    for (const Entry& entry : killed) {
        // Compares the type asked for, because the download popup may report a different type of
        // its own.
        if (entry->requestedType != Popup::Type::AssetDownload) {
            discard(entry->popup);
            continue;
        }
        m_queue.push_back(entry);
        // Its closing call may have gone with the background's actions, and screen changes wait for it.
        if (entry->closingResult) {
            // Runs on the layer itself, whose actions the background reset does not touch. If the
            // popup's own exit also delivers the result, the later call finds the entry gone.
            runAction(closingCall(entry.get()));
        }
    }
}

// Takes away just the top popup, at once and without an exit animation.
void NotificationLayer::terminatePopupNotification() {
    if (!m_queue.empty()) {
        discard(m_queue.back()->popup);
        m_queue.pop_back();
        resetBackground();
    }
}
