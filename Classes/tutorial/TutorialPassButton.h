#pragma once

#include "battleui/PassButton.h"

/// Keeps the player from passing during the first scripted battle.
class TutorialPassButton : public PassButton {
public:
    TutorialPassButton(Source owner, SidebarUI* bar);

    void setLocked(bool locked) override;

private:
    void disableInFirstBattle();
};
