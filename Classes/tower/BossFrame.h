#pragma once

#include "tower/OpponentFrame.h"

/// A floor's boss, under a title.
class BossFrame : public OpponentFrame {
public:
    static BossFrame* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setMonsterData(const std::string& name, std::unique_ptr<CharacterData> character);
    void setFrameTitle(const std::string& title) { m_bossLabel->setString(title); }
    /// A flag for the owner, which is not shown.
    bool getSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

private:
    bool m_selected = false;

    GenericCCBData<engine::Label> m_bossLabel{this, "m_bossLabel"};
};
