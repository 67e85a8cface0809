/*
 * Loads the page from its scene file, fills the three tab labels by string key and sets the
 * opponent's portrait into its frame. The scene has to be loaded first, as the frame comes from
 * it; without an opponent the frame stays empty.
 */
#include "tutorial/TutorialBook.h"

#include "battle/combatant/CharacterData.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

TutorialBook* TutorialBook::createCCB(CharacterData* opponent) {
    TutorialBook* page = loadScene<TutorialBook>("TutorialBook.ccbi");
    if (page && opponent)
        page->setOpponentSprite(opponent->getTexturePath());
    return page;
}

void TutorialBook::onNodeLoaded(Node*, NodeLoader*) {
    m_opponentTabLabel->setString(ZVApp::stringForKey("tutorial_tab_opponent"));
    m_starsTabLabel->setString(ZVApp::stringForKey("tutorial_tab_stars"));
    m_playerTabLabel->setString(ZVApp::stringForKey("tutorial_tab_player"));
    Utils::recursiveSetCascadeOpacity(this, true);
}

void TutorialBook::setOpponentSprite(const std::string& path) {
    Sprite* portrait = Sprite::create(path);
    if (!portrait)
        return;
    const Size frame = m_opponentContainer->getContentSize();
    const Size size = portrait->getContentSize();
    // The smaller ratio keeps the whole picture in the frame: 200 by 400 in 100 by 100 gives
    // min(0.5, 0.25) = 0.25.
    portrait->setScale(std::min(frame.width / size.width, frame.height / size.height));
    portrait->setPosition(frame / 2);
    m_opponentContainer->addChild(portrait);
}
