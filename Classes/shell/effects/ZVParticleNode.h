#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "particles/System.h"
#include "shell/effects/ZVParticleCamera.h"
#include "shell/effects/ZVParticleEffect.h"

#include <memory>
#include <string>
#include <vector>

class ZVParticleController;

/// Plays particle effects at its place in the scene. Particles are optional: every creator may give null, as it does
/// while they are disabled, when there are too many nodes, or when the effect cannot be loaded.
class ZVParticleNode : public engine::Node {
public:
    static constexpr int DEFAULT_BUDGET = 200;

    /// A budget of 0 is the default one; an empty system name is replaced by a number.
    static ZVParticleNode* create(int budget = DEFAULT_BUDGET, const std::string& systemName = {});
    /// Note the order of the two names in this form alone.
    static ZVParticleNode* createWithEffect(int budget, const std::string& systemName, const std::string& effectName,
                                            ZVParticleEffect*& effect);
    static ZVParticleNode* createWithEffect(int budget, const std::string& effectName,
                                            const std::string& systemName = {});
    static ZVParticleNode* createWithEffect(int budget, const std::string& effectName, ZVParticleEffect*& effect);
    /// These take the budget from the content manifest.
    static ZVParticleNode* createWithEffect(const std::string& effectName, const std::string& systemName,
                                            ZVParticleEffect*& effect);
    static ZVParticleNode* createWithEffect(const std::string& effectName, const std::string& systemName = {});
    static ZVParticleNode* createWithEffect(const std::string& effectName, ZVParticleEffect*& effect);

    ZVParticleNode(int budget, std::string systemName);
    ~ZVParticleNode() override;
    bool init() override;
    std::string getDescription() const override;

    ZVParticleEffect* addEffect(std::unique_ptr<ZVParticleEffect> effect);
    /// Null for an empty name.
    ZVParticleEffect* addEffect(const std::string& name);
    void addEffect(const char* name);
    std::vector<ZVParticleEffect*> getEffects() const;
    particles::System* getFrkPSystem() const { return m_system.get(); }

    void setEffectsActive(bool active);
    void setEffectsActiveByName(const std::string& name, bool active);
    void restartEffects();
    void restartEffectsByName(const std::string& name);
    int getSystemLiveParticleCount() const;
    int getMaxParticleCount() const { return m_system->getMaxParticleCount(); }
    float getPositionScalar() const { return m_positionScalar; }
    float getFieldOfView() const { return m_fieldOfView; }

    /// Effects that have played out are destroyed.
    virtual void setSelfCleaning(bool selfCleaning) { m_selfCleaning = selfCleaning; }
    virtual bool getSelfCleaning() const { return m_selfCleaning; }
    /// The node leaves its parent once its effects have played out.
    void setSelfDestructible(bool selfDestructible);
    void setUpdateWhileHidden(bool update) { m_updateWhileHidden = update; }
    bool getUpdateWhileHidden() const { return m_updateWhileHidden; }

    using Node::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setVisible(bool visible) override;
    void setGlobalZOrder(float z) override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

private:
    friend class ZVParticleController;

    static constexpr float DESIGN_FIELD_OF_VIEW = 45;

    void calculatePositionScalar();
    void initMatrices();
    void scaleEffects(float scale);
    void render();
    void checkSelfDestruction(float);

    ZVParticleController* m_controller;
    std::string m_systemName;
    int m_requestedParticles;
    int m_allottedParticles = 0;
    /// Declared before the effects, which it must outlive.
    std::unique_ptr<particles::System> m_system;
    std::vector<std::unique_ptr<ZVParticleEffect>> m_effects;
    ZVParticleCamera m_camera;
    engine::CustomCommand m_renderCommand;
    float m_accumulatedTime = 0;
    float m_positionScalar = 1;
    float m_fieldOfView = DESIGN_FIELD_OF_VIEW;
    bool m_selfCleaning = false;
    bool m_updateWhileHidden = false;
};
