/*
 * Disables a pass button built during the first battle; for Player1, setLocked ignores its
 * argument and just repeats that check, so unlocking does not enable the button again.
 */
#include "tutorial/TutorialPassButton.h"

#include "data/PlayerData.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVControlButton.h"

TutorialPassButton::TutorialPassButton(Source owner, SidebarUI* bar) : PassButton(owner, bar) {
    disableInFirstBattle();
}

void TutorialPassButton::setLocked(bool locked) {
    if (m_owner == Source::Player1) {
        disableInFirstBattle();
    } else {
        PassButton::setLocked(locked);
    }
}

void TutorialPassButton::disableInFirstBattle() {
    if (m_button && ZVApp::playerData()->getCurrentTutorialSequence() == ZVTutorial::Sequence::FirstBattle) {
        m_button->setEnabled(false);
    }
}
