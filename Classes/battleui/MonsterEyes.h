/*
 * Declares a node, loaded from a scene file, whose glows can be made to pulse.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

/// A pair of glowing eyes, the sign of a monster's ability.
class MonsterEyes : public engine::Node, public GenericCCB {
public:
    // With `start` false the glows stay still until startAnimation() is called.
    static MonsterEyes* createCCB(bool start);
    static MonsterEyes* create() { return engine::createObject<MonsterEyes>(); }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

    void startAnimation();
    void stopAnimation();

    engine::Sprite* getLeftGlow() const { return m_leftGlow; }
    engine::Sprite* getRightGlow() const { return m_rightGlow; }
    engine::Sprite* getLeftEye() const { return m_leftEye; }
    engine::Sprite* getRightEye() const { return m_rightEye; }

private:
    GenericCCBData<engine::Sprite> m_leftGlow{this, "m_leftGlow"};
    GenericCCBData<engine::Sprite> m_rightGlow{this, "m_rightGlow"};
    GenericCCBData<engine::Sprite> m_leftEye{this, "m_leftEye"};
    GenericCCBData<engine::Sprite> m_rightEye{this, "m_rightEye"};
    // The glows that were found, filled in onNodeLoaded(); until then it is empty, and starting or
    // stopping does nothing.
    std::vector<engine::Sprite*> m_glows;
};
