#pragma once

#include "shell/ZVLayer.h"

#include <functional>

class FriendBar;
class MapUI;
class StatusBook;

/// The overlay that stays above the screens and holds the top bar, the status book and their kin.
class HUDLayer : public ZVLayer {
public:
    static HUDLayer* create(ZVLayerType type);

    /// Closes the open panels and hides the status book; `done` runs when the book is hidden.
    void retractAndHide(bool instant, bool clearBookCallback, const std::function<void()>& done);
    void transitioningToLayer(ZVLayerType newType, ZVLayerType oldType, bool flag);
    void enteredLayer(ZVLayerType newType, ZVLayerType oldType, bool flag);
    /// Closes everything at once, before the account screen.
    void tabulaRasaSHAZAM();
    void setTopMostBlockerEnabled(bool enabled, float delay, float duration);

    StatusBook* getStatusBook() const;
    MapUI* getMapUI() const;
    FriendBar* getFriendBar() const;
};
