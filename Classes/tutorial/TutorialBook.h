#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

class CharacterData;

/// The page that covers the status book while the tutorial explains its tabs.
class TutorialBook : public engine::Node, public GenericCCB {
public:
    static TutorialBook* createCCB(CharacterData* opponent);
    static TutorialBook* create() { return engine::createObject<TutorialBook>(); }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    /// Fits the picture into its frame.
    void setOpponentSprite(const std::string& path);

private:
    GenericCCBData<engine::Node> m_opponentContainer{this, "m_opponentContainer"};
    GenericCCBData<engine::Label> m_opponentTabLabel{this, "m_opponentTabLabel"};
    GenericCCBData<engine::Label> m_starsTabLabel{this, "m_starsTabLabel"};
    GenericCCBData<engine::Label> m_playerTabLabel{this, "m_playerTabLabel"};
};
