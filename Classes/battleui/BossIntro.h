#pragma once

#include "battleui/GivingWay.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <vector>

class CharacterData;
class LayerBlocker;

/// The full-screen entrance of a boss: it drops from above onto a banner with its name.
class BossIntro : public engine::Node {
public:
    /// Null unless the character is a bronze, silver or gold boss.
    static BossIntro* create(CharacterData* boss) { return engine::createInit<BossIntro>(boss); }

    using Node::init;
    bool init(CharacterData* boss);

    void easeInBlocker();
    /// Everything has faded when `done` runs, but the node blocks touches until its owner removes it.
    void show(engine::CallFunc* done);
    void attachParticles();
    void onExit() override;

private:
    engine::Node* addHolder(const engine::Vec2& position);
    void addBanner(const char* frameName);
    void addPortraits();
    void playAfterImages();

    CharacterData* m_boss = nullptr;
    /// The last one is the portrait itself.
    std::vector<engine::Sprite*> m_afterImages;
    engine::Node* m_monsterHolder = nullptr;
    engine::Node* m_bannerHolder = nullptr;
    engine::Node* m_creeperNode = nullptr;
    engine::Handle<engine::Node> m_stompParticles;
    LayerBlocker* m_blocker = nullptr;
    GivingWay m_givingWay;
};
