/*
 * Defines actions that make their change in a single update(): z order, opacity, scale, text,
 * sprite frame, sound or particle state. Each stores its values when created and applies them when
 * reached, so building a sequence changes nothing yet. create() returns an autoreleased object,
 * and clone() builds an equal action with the same tag, so copies share no state. Only the two
 * particle actions define their own reverse().
 */
#pragma once

#include "engine/actions/Action.h"

#include <string>

// Changes that must happen at one exact moment of a sequence. Each does nothing to a target of the wrong kind.

class ZVLocalZ : public engine::ActionInstant {
public:
    static ZVLocalZ* create(float z) { return engine::autoreleased<ZVLocalZ>(z); }
    explicit ZVLocalZ(float z) : m_z(z) {}

    void update(float) override;
    ZVLocalZ* clone() const override { return withSameTag(create(m_z)); }

private:
    // Kept as given, fraction included, so that clones are exact; update() cuts it to a whole
    // number.
    float m_z;
};

// Sets the global z order, handing the float on without the cut to int that ZVLocalZ makes.
class ZVGlobalZ : public engine::ActionInstant {
public:
    static ZVGlobalZ* create(float z) { return engine::autoreleased<ZVGlobalZ>(z); }
    explicit ZVGlobalZ(float z) : m_z(z) {}

    void update(float) override;
    ZVGlobalZ* clone() const override { return withSameTag(create(m_z)); }

private:
    float m_z;
};

// Sets the opacity in one step. ZVActions uses it to fade out a node that is already invisible.
class ZVOpacityInstant : public engine::ActionInstant {
public:
    /// Only the low byte counts.
    static ZVOpacityInstant* create(unsigned opacity) { return engine::autoreleased<ZVOpacityInstant>(opacity); }
    explicit ZVOpacityInstant(unsigned opacity) : m_opacity(opacity) {}

    void update(float) override;
    ZVOpacityInstant* clone() const override { return withSameTag(create(m_opacity)); }

private:
    // Wider than the byte that update() passes on, and not checked: 300 acts as 44, and 256 as 0.
    unsigned m_opacity;
};

// Sets both scale factors in one step. ZVActions uses it for a node already at its goal, where a
// timed scaling would have no way to go.
class ZVScaleInstant : public engine::ActionInstant {
public:
    static ZVScaleInstant* create(float scale) { return create(scale, scale); }
    static ZVScaleInstant* create(float x, float y) { return engine::autoreleased<ZVScaleInstant>(x, y); }
    ZVScaleInstant(float x, float y) : m_scaleX(x), m_scaleY(y) {}

    void update(float) override;
    ZVScaleInstant* clone() const override { return withSameTag(create(m_scaleX, m_scaleY)); }

private:
    float m_scaleX;
    float m_scaleY;
};

// Replaces the whole text of the target. The old text is not kept, so the action has nothing to
// restore it from.
class ZVLabelInstant : public engine::ActionInstant {
public:
    static ZVLabelInstant* create(const std::string& text) { return engine::autoreleased<ZVLabelInstant>(text); }
    // Taken by value and then moved, so the action owns its text and does not depend on the
    // caller's string.
    explicit ZVLabelInstant(std::string text) : m_text(std::move(text)) {}

    void update(float) override;
    ZVLabelInstant* clone() const override { return withSameTag(create(m_text)); }

private:
    std::string m_text;
};

// Gives a sprite another frame by name. The name is passed to the sprite when the action is
// reached, not when it is created.
class ZVTextureFrameSwitch : public engine::ActionInstant {
public:
    static ZVTextureFrameSwitch* create(const std::string& frameName) {
        return engine::autoreleased<ZVTextureFrameSwitch>(frameName);
    }
    explicit ZVTextureFrameSwitch(std::string frameName) : m_frameName(std::move(frameName)) {}

    void update(float) override;
    ZVTextureFrameSwitch* clone() const override { return withSameTag(create(m_frameName)); }

private:
    std::string m_frameName;
};

/// Plays or stops a sound. Whether it loops is up to its label; music that already plays is not restarted.
class ZVAudioInstant : public engine::ActionInstant {
public:
    // update() treats SFX and SFXLoop alike, and BGM and BGMLoop alike, so choosing a loop form
    // changes the stored value but not the call made.
    enum class AudioAction : int { SFX = 0, SFXLoop = 1, SFXStop = 2, BGM = 3, BGMLoop = 4, BGMStop = 5 };

    static ZVAudioInstant* create(const std::string& label) { return createWithSFX(label); }
    static ZVAudioInstant* createWithSFX(const std::string& label) { return make(label, AudioAction::SFX); }
    static ZVAudioInstant* createWithSFXLoop(const std::string& label) { return make(label, AudioAction::SFXLoop); }
    static ZVAudioInstant* createWithSFXStop(const std::string& label) { return make(label, AudioAction::SFXStop); }
    static ZVAudioInstant* createWithBGM(const std::string& label) { return make(label, AudioAction::BGM); }
    static ZVAudioInstant* createWithBGMLoop(const std::string& label) { return make(label, AudioAction::BGMLoop); }
    // The label stays empty because update() calls stopBGM() without one.
    static ZVAudioInstant* createWithBGMStop() { return make({}, AudioAction::BGMStop); }
    ZVAudioInstant(std::string label, AudioAction action) : m_label(std::move(label)), m_action(action) {}

    void update(float) override;
    ZVAudioInstant* clone() const override { return withSameTag(make(m_label, m_action)); }

private:
    // The named creators and clone() all end here, so a label is always paired with an explicit
    // action.
    static ZVAudioInstant* make(const std::string& label, AudioAction action) {
        return engine::autoreleased<ZVAudioInstant>(label, action);
    }

    std::string m_label;
    AudioAction m_action;
};

// Switches the effects of a ZVParticleNode on or off.
class ZVParticleActive : public engine::ActionInstant {
public:
    static ZVParticleActive* create(bool active) { return engine::autoreleased<ZVParticleActive>(active); }
    explicit ZVParticleActive(bool active) : m_active(active) {}

    void update(float) override;
    ZVParticleActive* clone() const override { return withSameTag(create(m_active)); }
    // The reverse of switching on is switching off. It starts without this action's tag, which
    // only clone() passes on.
    ZVParticleActive* reverse() const override { return create(!m_active); }

private:
    bool m_active;
};

// Restarts the effects of a ZVParticleNode. It has no values to store, so all instances act alike.
class ZVParticleRestart : public engine::ActionInstant {
public:
    static ZVParticleRestart* create() { return engine::autoreleased<ZVParticleRestart>(); }

    void update(float) override;
    ZVParticleRestart* clone() const override { return withSameTag(create()); }
    // A restart has no opposite, so the reverse is simply another restart, without the tag.
    ZVParticleRestart* reverse() const override { return create(); }
};
