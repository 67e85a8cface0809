/*
 * Applies the values stored in the instant actions to their target. Each update() ignores its time
 * argument and first checks the target, by a null test or by a dynamic_cast to the kind it needs.
 * The cast also gives null for a null target, so one test covers both a missing target and a wrong
 * one.
 */
#include "shell/effects/ZVInstantActions.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "rurered/RUReredManager.h"
#include "shell/effects/ZVParticleNode.h"

using namespace engine;

void ZVLocalZ::update(float) {
    if (m_target) {
        // The cast drops the fraction towards zero: 2.9 becomes 2, and -2.9 becomes -2.
        m_target->setLocalZOrder(static_cast<int>(m_z));
    }
}

void ZVGlobalZ::update(float) {
    if (m_target) {
        m_target->setGlobalZOrder(m_z);
    }
}

void ZVOpacityInstant::update(float) {
    if (m_target) {
        m_target->setOpacity(static_cast<std::uint8_t>(m_opacity));
    }
}

void ZVScaleInstant::update(float) {
    if (m_target) {
        m_target->setScale(m_scaleX, m_scaleY);
    }
}

void ZVLabelInstant::update(float) {
    // The cast goes by the text interface rather than by one label class, so other nodes that
    // implement HasText work too.
    if (auto* label = dynamic_cast<HasText*>(m_target)) {
        label->setString(m_text);
    }
}

void ZVTextureFrameSwitch::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) {
        sprite->setSpriteFrame(m_frameName);
    }
}

void ZVAudioInstant::update(float) {
    // The sound calls do not use the target, yet without one the action stays silent.
    if (!m_target) {
        return;
    }
    RUReredManager* sound = RUReredManager::getInstance();
    switch (m_action) {
    case AudioAction::SFX:
    case AudioAction::SFXLoop:
        sound->play(m_label.c_str());
        break;
    case AudioAction::SFXStop:
        sound->stop(m_label.c_str());
        break;
    case AudioAction::BGM:
    case AudioAction::BGMLoop:
        if (!sound->isPlayingLabel(m_label.c_str())) {
            sound->playBGM(m_label.c_str());
        }
        break;
    case AudioAction::BGMStop:
        sound->stopBGM();
        break;
    }
}

void ZVParticleActive::update(float) {
    if (auto* node = dynamic_cast<ZVParticleNode*>(m_target)) {
        node->setEffectsActive(m_active);
    }
}

void ZVParticleRestart::update(float) {
    if (auto* node = dynamic_cast<ZVParticleNode*>(m_target)) {
        node->restartEffects();
    }
}
