#pragma once

#include "battleui/MonsterEyes.h"
#include "engine/actions/InstantActions.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// The banner that announces a monster's ability. It is centred on its position.
class MonsterAbility : public engine::Node, public GenericCCB {
public:
    static MonsterAbility* createCCB();
    static MonsterAbility* create() { return engine::createObject<MonsterAbility>(); }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

    void show(const std::string& text, engine::CallFunc* done) { show(text, false, done); }
    /// Unless it is kept, the banner leaves its parent after this showing.
    void show(const std::string& text, bool keep, engine::CallFunc* done);

private:
    void layOutText(const std::string& text);

    GenericCCBData<engine::Node> m_textBox{this, "m_textBox"};
    GenericCCBData<engine::Label> m_abilityHeader{this, "m_abilityHeader"};
    GenericCCBData<engine::Label> m_abilityName{this, "m_abilityName"};
    GenericCCBData<MonsterEyes> m_monsterEyes{this, "m_monsterEyes"};
};
