/*
 * Wraps one kit effect and keeps its matrix in step with the node that plays it.
 * registerWithNode() loads the effect into the node's particle system; after that the node passes
 * in its world transform at each render, and placeAt() writes the translation in kit units. Stops
 * and restarts go straight to the kit effect.
 */
#include "shell/effects/ZVParticleEffect.h"

#include "engine/io/FileUtils.h"
#include "shell/Settings.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/CrashReport.h"

namespace {

enum MatrixElement { ELEMENT_A = 0, ELEMENT_C = 1, ELEMENT_B = 4, ELEMENT_D = 5, ELEMENT_X = 12, ELEMENT_Y = 13 };

} // namespace

std::unique_ptr<ZVParticleEffect> ZVParticleEffect::create(const char* name) {
    return Settings::particlesEnabled() && name ? std::make_unique<ZVParticleEffect>(name) : nullptr;
}

ZVParticleEffect* ZVParticleEffect::create(ZVParticleNode* node, const char* name) {
    auto effect = create(name);
    if (!effect || !node) {
        return nullptr;
    }
    effect->registerWithNode(node);
    return node->addEffect(std::move(effect));
}

bool ZVParticleEffect::registerWithNode(ZVParticleNode* node) {
    // Set before load(), so that a crash inside it is reported with the effect's name.
    CrashReport::setStringValue("Register_Effect_Name", m_name);
    CrashReport::setBoolValue("Effect_File_Found",
                              engine::FileUtils::getInstance()->isFileExist("particles/" + m_name + ".psb"));
    const bool loaded = m_effect.load(m_name, *node->getFrkPSystem());
    CrashReport::setIntValue("Effect_Create_Result", loaded ? 0 : -1);
    return loaded;
}

void ZVParticleEffect::setPosition(float x, float y) {
    m_position = {x, y};
    placeAt(m_offset);
}

void ZVParticleEffect::setOffsetPosition(float x, float y) {
    m_offset = {x, y};
    placeAt(m_offset);
}

void ZVParticleEffect::updateTransform(float a, float b, float c, float d, float tx, float ty) {
    if (!isAlive()) {
        return;
    }
    particles::Matrix4& matrix = m_effect.matrix();
    matrix[ELEMENT_A] = a;
    matrix[ELEMENT_C] = c;
    matrix[ELEMENT_B] = b;
    matrix[ELEMENT_D] = d;
    placeAt({tx, ty});
}

// Adds the effect's own position, then converts: origin 100, position 20 and scalar 0.1 give 12. A
// position set while the effect is not alive is kept and applied by the next updateTransform()
// that finds it alive.
void ZVParticleEffect::placeAt(engine::Vec2 origin) {
    if (isAlive()) {
        const engine::Vec2 place = (origin + m_position) * m_positionScalar;
        m_effect.matrix()[ELEMENT_X] = place.x;
        m_effect.matrix()[ELEMENT_Y] = place.y;
    }
}

void ZVParticleEffect::setActive(bool active) {
    m_active = active;
    m_effect.setStopped(!active);
}

void ZVParticleEffect::restartIfPending() {
    if (std::exchange(m_restartPending, false)) {
        restartEffect();
    }
}
