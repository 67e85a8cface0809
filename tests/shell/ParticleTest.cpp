/*
 * Checks particle nodes on a drawn stage: where effects appear, how nodes share a limited budget,
 * when they remove themselves, and how they pause, restart or fail to load. Most tests put a node
 * on the stage, let time pass with play, and read pixels or particle counts. The last one works
 * below the nodes and feeds cut and altered file data to the parser and the emitters.
 */
#include "shell/Settings.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "system/Report.h"
#include "tests/shell/EffectStage.h"

using namespace engine;

namespace {

class Particles : public EffectStage {
protected:
    Particles() : EffectStage({.size = desktop::PixelSize{640, 1136}}) {}

    /// Effects advance only when they are drawn.
    void play(double seconds) {
        m_session.wait(seconds);
        m_session.picture();
    }
};

TEST_F(Particles, AppearAtTheirNodeInATallWindowAndFollowItsParent) {
    Node* parent = add(Node::create(), {100, 1000});
    ZVParticleNode* node = ZVParticleNode::createWithEffect(0, "preset_barrier");
    parent->addChild(node);
    EXPECT_NEAR(node->getFieldOfView(), 52.22f, 0.01f);
    EXPECT_NEAR(node->getPositionScalar(), 0.10355f, 1e-5f);
    play(1);

    // The barrier is a ring of radius 92.
    EXPECT_GT(colorAt(192, 1000).b, 100);
    EXPECT_EQ(colorAt(100, 1000), Color3B::BLACK);
    parent->setPosition(400, 200);
    // Halving the height leaves the horizontal radius at 92, so the lit point at the new place is
    // 400 + 92 = 492, and the old one at 100 + 92 = 192 must be dark.
    parent->setScaleY(0.5f);
    EXPECT_GT(colorAt(492, 200).b, 100);
    EXPECT_EQ(colorAt(192, 1000), Color3B::BLACK);
}

TEST_F(Particles, ShareOneBudgetAndGiveItBack) {
    const Handle<ZVParticleNode> big = ZVParticleNode::create(16000, "big");
    // Only 384 of the 500 are left after the first 16000, which makes a budget of 16384. Later
    // nodes are still created, with a limit of 0, until 200 nodes exist.
    EXPECT_EQ(ZVParticleNode::create(500)->getMaxParticleCount(), 384);
    ZVParticleNode* third = ZVParticleNode::create();
    EXPECT_EQ(third->getMaxParticleCount(), 0);
    EXPECT_EQ(third->getFrkPSystem()->getName(), "2");
    for (int count = 3; count < 200; ++count) {
        ASSERT_TRUE(ZVParticleNode::create());
    }
    EXPECT_FALSE(ZVParticleNode::create());

    // Only the first node is held by a handle. The step releases the others, which frees both node
    // slots and particles for the next one.
    m_session.step();
    ZVParticleNode* small = add(ZVParticleNode::createWithEffect(5, "preset_flames"));
    play(2);
    EXPECT_GT(small->getSystemLiveParticleCount(), 0);
    EXPECT_LE(small->getSystemLiveParticleCount(), 5);
}

TEST_F(Particles, ABurstRemovesItsNodeWhenItHasPlayedOut) {
    for (const bool selfCleaning : {false, true}) {
        // The weak handle does not keep the node alive, so it turns false once the stage has
        // dropped the node.
        const WeakHandle<ZVParticleNode> node = add(ZVParticleNode::createWithEffect("preset_burst"));
        node->setSelfCleaning(selfCleaning);
        node->setSelfDestructible(true);
        play(0.2);
        EXPECT_EQ(node->getSystemLiveParticleCount(), 24);
        play(1);
        play(0.1);
        m_session.step();
        EXPECT_FALSE(node);
    }
}

TEST_F(Particles, WaitWhileInactiveOrHiddenAndCanBeRestarted) {
    ZVParticleEffect* effect = nullptr;
    ZVParticleNode* node = add(ZVParticleNode::createWithEffect(0, "preset_burst", effect));
    node->setEffectsActiveByName("preset_burst", false);
    play(2);
    EXPECT_EQ(effect->getNumParticlesAlive(), 0);

    node->runAction(ZVParticleActive::create(false)->reverse());
    node->setVisible(false);
    // The burst is over well within two seconds, so particles seen after showing the node again
    // prove that it did not run while hidden.
    play(2);
    node->setVisible(true);
    play(0.1);
    EXPECT_GT(effect->getNumParticlesAlive(), 0);

    effect->setEffectSpeed(10);
    // At speed 10 this short play counts as a whole second, enough to finish the burst.
    play(0.1);
    EXPECT_FALSE(effect->isAlive());
    node->runAction(ZVParticleRestart::create());
    m_session.step();
    EXPECT_TRUE(effect->isAlive());
}

TEST_F(Particles, AreOptional) {
    const sys::Report::ExpectedMiss planned;
    ZVParticleNode* node = add(ZVParticleNode::create());
    // Adding a missing effect still gives an object, which can be restarted but never comes alive.
    // Creating a node with one gives null and also clears the effect pointer passed in.
    ZVParticleEffect* failed = node->addEffect(std::string("absent"));
    ASSERT_TRUE(failed);
    node->restartEffects();
    play(0.1);
    EXPECT_FALSE(failed->isAlive());

    EXPECT_FALSE(ZVParticleNode::createWithEffect(10, "", failed));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(ZVParticleNode::createWithEffect(10, "absent"));
    Settings::setParticlesEnabled(false);
    EXPECT_FALSE(ZVParticleNode::createWithEffect(10, "preset_burst"));
}

TEST_F(Particles, ACutFileIsRefusedAndNoDamagedOneRunsAway) {
    const std::string whole = *FileUtils::getInstance()->readFile("particles/preset_explosion.psb");
    ASSERT_TRUE(particles::EffectDefinition::parse(whole));
    const Handle<SpriteFrame> frame = SpriteFrame::createWithTexture(autoreleased<Texture>(1, 1), {0, 0, 1, 1});
    for (std::size_t index = 0; index < whole.size(); ++index) {
        EXPECT_FALSE(particles::EffectDefinition::parse(whole.substr(0, index))) << index;
        std::string damaged = whole;
        damaged[index] = '\x7F';
        // A failed parse becomes an empty definition, so the loop has nothing to do. The loop
        // binds to a member of the temporary, which keeps the whole definition alive until the
        // loop ends.
        for (const auto& definition :
             particles::EffectDefinition::parse(damaged).value_or(particles::EffectDefinition{}).emitters) {
            particles::Emitter emitter(definition, frame, 1);
            emitter.emit({0.1f, {}, {}}, 10);
            emitter.moveParticles(0.1f);
            EXPECT_LE(emitter.getLiveParticleCount(), 10);
        }
    }
}

} // namespace
