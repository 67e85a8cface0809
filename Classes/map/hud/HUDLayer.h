#pragma once

#include "menus/StatusBook.h"
#include "menus/StatusBookDelegate.h"
#include "shell/ZVLayer.h"

#include <functional>
#include <vector>

class EventTimer;
class FriendBar;
class LayerBlocker;
class MapUI;
class ScrollableContentViewer;
class ZoneHealth;
class ZVControlButton;

namespace engine {
class Texture;
}

/// The overlay that stays above every screen. It holds the status book and the tab that opens it, the sliding panels,
/// three touch blockers and the information popups. A getter gives null while its panel is absent, and an operation on
/// an absent panel does nothing and answers false.
class HUDLayer : public ZVLayer {
public:
    using Done = std::function<void()>;

    /// Which point of the launch tab stands at the given height.
    enum class TabOffset { Middle = 0, Top = 1, Bottom = 2 };

    /// The height of the launch tab on the map screens.
    static constexpr float DEFAULT_TAB_Y = 50;

    static HUDLayer* create(ZVLayerType type);
    bool init() override;
    /// Closes everything at once, before the account screen.
    void tabulaRasaSHAZAM();

    StatusBook* getStatusBook() const { return m_statusBook; }
    MapUI* getMapUI() const { return m_mapUI; }
    ZoneHealth* getZoneHealth() const { return m_zoneHealth; }
    FriendBar* getFriendBar() const { return m_friendBar; }
    EventTimer* getEventTimer() const { return m_eventTimer; }
    ZVControlButton* getLaunchButton() const { return m_launchButton; }
    /// The parent for what a screen flies across the HUD. Emptied at every screen change.
    engine::Node* getAnimationNode() const { return m_animationNode; }

    // Screen changes

    void transitioningToLayer(ZVLayerType newType, ZVLayerType oldType, bool flag);
    void enteredLayer(ZVLayerType newType, ZVLayerType oldType, bool flag);
    /// Closes the book, and then hides the HUD or brings the tab back.
    void retractAndHide(bool immediately, bool hideHud, const Done& done = {});
    void displayTowerHUD(bool show, const Done& done = {});

    // The launch tab and the book. A slide that is asked for while it already runs drops its `done`.

    /// Also makes the HUD visible.
    void showLaunchButtonWithContentMode(StatusBook::ContentMode mode, UserStatsContent::ContentMode statsMode,
                                         TabOffset offset = TabOffset::Bottom, float y = DEFAULT_TAB_Y,
                                         bool forceStats = false, bool unused = false);
    void showLaunchButton(const Done& done = {}, bool snap = false);
    void hideLaunchButton(const Done& done = {}, bool snap = false);
    void setLaunchButtonEnabled(bool enabled);
    void setLaunchButtonMode(StatusBook::ContentMode mode);
    void disableLaunchButtonUntilLayerTransition();
    virtual bool getLaunchButtonDisabledUntilTransition() const { return m_launchButtonDisabledUntilTransition; }
    virtual void setLaunchButtonDisabledUntilTransition(bool disabled) {
        m_launchButtonDisabledUntilTransition = disabled;
    }
    void tabPressed(engine::Ref* sender, engine::ControlEvent event);

    void setStatusBookContentMode(StatusBook::ContentMode mode, UserStatsContent::ContentMode statsMode, bool force);
    void resetStatusBookContentToLaunchMode();
    void showStatusBook();
    void hideStatusBook(bool immediately, bool hideHud, const Done& done = {});
    void toggleStatusBook(bool immediately);
    virtual bool getStatusBookActive() const { return m_statusBookActive; }
    void setStatusBookActive(bool active);
    void setTransitioning(bool transitioning) { m_transitioning = transitioning; }

    /// A delegate unregisters before it is destroyed.
    void registerDelegate(StatusBookDelegate* delegate);
    void unregisterDelegate(StatusBookDelegate* delegate);
    void dispatchEnabled();
    void dispatchDisabled();

    // Blockers: below the book, below the information popups, and above everything.

    void setBackgroundBlockerEnabled(bool enabled, float delay = 0, float duration = 0);
    void setForegroundBlockerEnabled(bool enabled, float delay = 0, float duration = 0);
    void setTopMostBlockerEnabled(bool enabled, float delay = 0, float duration = 0);
    static void setBlockerEnabled(LayerBlocker* blocker, bool enabled, float delay, float duration);

    // Panels. "Remove" slides a panel out and then destroys it.

    bool initMapUI();
    bool openMapUI(const Done& done = {});
    bool hideMapUI(const Done& done = {});
    bool removeMapUI();
    void mapUIClosed();

    bool initZoneHealth();
    bool openZoneHealth(const Done& done = {});
    bool hideZoneHealth(const Done& done = {});
    bool removeZoneHealth();
    void zoneHealthClosed();

    bool initEventTimer();
    bool openEventTimer(const Done& done = {});
    bool hideEventTimer(const Done& done = {});
    bool removeEventTimer();
    void eventTimerClosed();
    void setEventTimerTouchCallback(const std::function<void()>& callback);

    bool initFriendBar();
    bool openFriendBar();
    /// Only hides it.
    bool removeFriendBar();
    void friendBarClosed();

    // Information popups. They are refused while the book slides.

    bool showEffectsPopup();
    bool showMagicPopup();
    void showHelpPopup();
    void effectsPopupClosed();
    void magicPopupClosed();
    void helpPopupClosed();
    bool onInfoPopupShown();
    void onInfoPopupClosed();
    /// `name` is a sheet's path without its extension.
    void tryLazyLoadPopupResource(const std::string& name);
    void onLazyLoadPopupResourceCompleted(engine::Texture* texture, bool loadingShown, const std::string& name);
    void initEffectsPopup();
    void initMagicPopup();

protected:
    void doResynchronizeCallables() override;

private:
    /// The order of the HUD's children, and of its content node's.
    enum Depth {
        PANEL_Z = 0,
        ANIMATION_Z = 1,
        BACKGROUND_BLOCKER_Z = 10,
        STATUS_BOOK_Z = 20,
        LAUNCH_BUTTON_Z = 30,
        FOREGROUND_BLOCKER_Z = 40,
        INFO_POPUP_Z = 50,
        TOP_MOST_BLOCKER_Z = 60,
    };

    void createLaunchButton();
    void createStatusBook();
    void setLaunchHeight(float y);
    void dispatch(void (StatusBookDelegate::*notice)());
    void afterBookHidden(bool hideHud);
    void addPanel(engine::Node* panel, const engine::Vec2& position);
    void prepareMapPanels();
    void raiseFriendBar();
    void setInputBelowInfoPopupEnabled(bool enabled);
    void presentInfoPopup(ScrollableContentViewer* popup, void (HUDLayer::*closed)());
    void dismissInfoPopup(ScrollableContentViewer* popup);

    engine::Handle<StatusBook> m_statusBook;
    bool m_statusBookActive = false;
    /// The book is sliding.
    bool m_transitioning = false;
    /// The book's slide-out under way hides the HUD when it ends.
    bool m_hideAfterBookSlide = false;
    std::vector<StatusBookDelegate*> m_delegates;

    ZVControlButton* m_launchButton = nullptr;
    bool m_launchButtonDisabledUntilTransition = false;
    StatusBook::ContentMode m_launchButtonMode = StatusBook::ContentMode::Player;
    engine::Vec2 m_launchShownPosition;
    engine::Vec2 m_launchHiddenPosition;
    engine::Vec2 m_launchMoveVector;

    engine::Node* m_contentNode = nullptr;
    engine::Node* m_animationNode = nullptr;
    engine::Handle<LayerBlocker> m_backgroundBlocker;
    engine::Handle<LayerBlocker> m_foregroundBlocker;
    engine::Handle<LayerBlocker> m_topMostBlocker;

    engine::Handle<MapUI> m_mapUI;
    engine::Handle<ZoneHealth> m_zoneHealth;
    engine::Handle<EventTimer> m_eventTimer;
    engine::Handle<FriendBar> m_friendBar;

    engine::Handle<ScrollableContentViewer> m_effectsPopup;
    engine::Handle<ScrollableContentViewer> m_magicPopup;
    engine::Handle<ScrollableContentViewer> m_helpPopup;
};
