/*
 * Plays a list of particle effects in one particle system and draws them as a scene node. init()
 * has the controller allot the particles, creates the system and fixes the camera. After that
 * update() only adds up time and draw() only queues a command; when the renderer runs the command,
 * render() moves the effects to the node's world transform and hands the summed time to the
 * controller.
 */
#include "shell/effects/ZVParticleNode.h"

#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleController.h"
#include "shell/util/ZVPrint.h"

#include <algorithm>

using namespace engine;

namespace {

/// Kit units from the camera to the plane of the effects.
constexpr float CAMERA_DISTANCE = 120;
constexpr float NEAR_PLANE = 1;
constexpr float FAR_PLANE = 1000;
constexpr float DESIGN_HEIGHT = 960;

float tangentOfHalf(float degrees) {
    return std::tan(degreesToRadians(degrees / 2));
}

} // namespace

ZVParticleNode* ZVParticleNode::create(int budget, const std::string& systemName) {
    return Settings::particlesEnabled() ? createObject<ZVParticleNode>(budget, systemName) : nullptr;
}

ZVParticleNode* ZVParticleNode::createWithEffect(int budget, const std::string& systemName,
                                                 const std::string& effectName, ZVParticleEffect*& effect) {
    effect = nullptr;
    ZVParticleNode* node = create(budget, systemName);
    if (!node || effectName.empty()) {
        return nullptr;
    }
    // Needs no null check: a node was made, so particles are enabled. The effect is loaded before
    // it is added, so a failure here leaves nothing in the node's list.
    auto created = ZVParticleEffect::create(effectName.c_str());
    if (!created->registerWithNode(node)) {
        return nullptr;
    }
    effect = node->addEffect(std::move(created));
    return node;
}

ZVParticleNode* ZVParticleNode::createWithEffect(int budget, const std::string& effectName,
                                                 const std::string& systemName) {
    ZVParticleEffect* effect = nullptr;
    return createWithEffect(budget, systemName, effectName, effect);
}

ZVParticleNode* ZVParticleNode::createWithEffect(int budget, const std::string& effectName, ZVParticleEffect*& effect) {
    return createWithEffect(budget, {}, effectName, effect);
}

ZVParticleNode* ZVParticleNode::createWithEffect(const std::string& effectName, const std::string& systemName,
                                                 ZVParticleEffect*& effect) {
    return createWithEffect(ZVApp::getParticleCountForEffect(effectName), systemName, effectName, effect);
}

ZVParticleNode* ZVParticleNode::createWithEffect(const std::string& effectName, const std::string& systemName) {
    return createWithEffect(ZVApp::getParticleCountForEffect(effectName), effectName, systemName);
}

ZVParticleNode* ZVParticleNode::createWithEffect(const std::string& effectName, ZVParticleEffect*& effect) {
    return createWithEffect(effectName, {}, effect);
}

ZVParticleNode::ZVParticleNode(int budget, std::string systemName)
    : m_controller(ZVApp::getParticleSystem()), m_systemName(std::move(systemName)),
      m_requestedParticles(budget == 0 ? DEFAULT_BUDGET : budget) {}

// Also runs for a node that registerSystem() turned away, so unregisterSystem() must accept a node
// it does not know.
ZVParticleNode::~ZVParticleNode() {
    m_controller->unregisterSystem(this);
}

// The order matters: registerSystem() sets the allotted count and the name that System::create()
// takes, and calculatePositionScalar() sets the scalar and field of view that initMatrices()
// reads.
bool ZVParticleNode::init() {
    if (!m_controller->registerSystem(this)) {
        return false;
    }
    if (!m_system) {
        m_system = particles::System::create(m_controller->getKit(), m_systemName, m_allottedParticles);
    }
    m_renderCommand.function = [this] { render(); };
    calculatePositionScalar();
    initMatrices();
    return m_system != nullptr;
}

std::string ZVParticleNode::getDescription() const {
    return ZVPrint::stringWithFormat("<ZVParticleNode | Tag = %d, LocalZ = %d, GlobalZ = %f, Order = %d>", getTag(),
                                     m_localZOrder, m_globalZOrder, m_orderOfArrival);
}

void ZVParticleNode::calculatePositionScalar() {
    // A taller window sees more of the plane, so that effects keep their size in design units.
    const float height = ZVApp::screenSize().height;
    if (height != DESIGN_HEIGHT) {
        m_fieldOfView = radiansToDegrees(2 * std::atan(tangentOfHalf(DESIGN_FIELD_OF_VIEW) * height / DESIGN_HEIGHT));
    }
    // Kit units per design unit on the effects' plane. The height cancels out: at 960 it is 0.414
    // * 120 / 480, about 0.1036; at 1920 the angle widens to about 79.3 degrees and 0.828 * 120 /
    // 960 gives the same.
    m_positionScalar = tangentOfHalf(m_fieldOfView) * CAMERA_DISTANCE / (height / 2);
}

void ZVParticleNode::initMatrices() {
    const Size window = ZVApp::screenSize();
    const Size centre = window / 2 * m_positionScalar;
    // Moves the window's centre onto the camera axis, so that design point (0, 0) falls on the
    // window's corner. At height 960 the centre is 480 * 0.1036, about 49.7 units up, which is
    // also half the height seen at distance 120.
    m_camera.setMatrices(particles::translation(-centre.width, -centre.height, -CAMERA_DISTANCE),
                         particles::perspective(m_fieldOfView, window.width / window.height, NEAR_PLANE, FAR_PLANE));
}

// The node owns the effect, and the returned pointer stays valid as the list grows. With
// self-cleaning on, render() destroys the effect once it is no longer alive, so the pointer must
// not be kept beyond that.
ZVParticleEffect* ZVParticleNode::addEffect(std::unique_ptr<ZVParticleEffect> effect) {
    if (!effect) {
        return nullptr;
    }
    effect->setPositionScalar(m_positionScalar);
    return m_effects.emplace_back(std::move(effect)).get();
}

ZVParticleEffect* ZVParticleNode::addEffect(const std::string& name) {
    return name.empty() ? nullptr : ZVParticleEffect::create(this, name.c_str());
}

void ZVParticleNode::addEffect(const char* name) {
    if (name) {
        addEffect(std::string(name));
    }
}

std::vector<ZVParticleEffect*> ZVParticleNode::getEffects() const {
    std::vector<ZVParticleEffect*> effects;
    for (const auto& effect : m_effects) {
        effects.push_back(effect.get());
    }
    return effects;
}

void ZVParticleNode::setEffectsActive(bool active) {
    for (const auto& effect : m_effects) {
        effect->setActive(active);
    }
}

void ZVParticleNode::setEffectsActiveByName(const std::string& name, bool active) {
    for (const auto& effect : m_effects) {
        if (effect->getName() == name) {
            effect->setActive(active);
        }
    }
}

void ZVParticleNode::restartEffects() {
    std::ranges::for_each(m_effects, &ZVParticleEffect::restartEffect);
}

void ZVParticleNode::restartEffectsByName(const std::string& name) {
    for (const auto& effect : m_effects) {
        if (effect->getName() == name) {
            effect->restartEffect();
        }
    }
}

int ZVParticleNode::getSystemLiveParticleCount() const {
    return m_system->getLiveParticleCount();
}

void ZVParticleNode::setSelfDestructible(bool selfDestructible) {
    if (selfDestructible) {
        schedule(&ZVParticleNode::checkSelfDestruction);
    } else {
        unschedule(&ZVParticleNode::checkSelfDestruction);
    }
}

// With self-cleaning on, the node waits for render() to empty the list, so it stays in its parent
// while it is not being drawn. Otherwise it asks the effects themselves. An empty list counts as
// played out in both cases.
void ZVParticleNode::checkSelfDestruction(float) {
    const bool playing =
        m_selfCleaning ? !m_effects.empty() : std::ranges::any_of(m_effects, &ZVParticleEffect::isAlive);
    if (!playing) {
        setSelfDestructible(false);
        removeFromParent();
    }
}

void ZVParticleNode::setScale(float scale) {
    Node::setScale(scale);
    scaleEffects(scale);
}

void ZVParticleNode::setScaleX(float scale) {
    Node::setScaleX(scale);
    scaleEffects(scale);
}

// Reaches only the effects already in the list; addEffect() passes on the position scalar but not
// this scale.
void ZVParticleNode::scaleEffects(float scale) {
    for (const auto& effect : m_effects) {
        effect->setEffectScale(scale);
    }
}

void ZVParticleNode::setVisible(bool visible) {
    // Compared before Node::setVisible() changes the flag. Time gathered since the last render is
    // dropped, so that the effects do not jump ahead when the node is shown again.
    if (visible != m_visible && !m_updateWhileHidden) {
        m_accumulatedTime = 0;
    }
    Node::setVisible(visible);
}

void ZVParticleNode::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    // The command keeps its own copy of the order, because draw() queues it as it stands.
    m_renderCommand.globalZ = z;
}

void ZVParticleNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ZVParticleNode::onExit() {
    if (!m_updateWhileHidden) {
        unscheduleUpdate();
    }
    Node::onExit();
}

void ZVParticleNode::update(float seconds) {
    if (m_visible || m_updateWhileHidden) {
        m_accumulatedTime += seconds;
    }
}

void ZVParticleNode::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    renderer.addCommand(m_renderCommand);
}

void ZVParticleNode::render() {
    if (m_selfCleaning) {
        // Runs before the loop, so an effect that is not alive by its first render is dropped
        // without its pending restart.
        std::erase_if(m_effects, [](const auto& effect) { return !effect->isAlive(); });
    }
    const AffineTransform world = getNodeToWorldTransform();
    for (const auto& effect : m_effects) {
        effect->updateTransform(world.a, world.b, world.c, world.d, world.tx, world.ty);
        effect->restartIfPending();
    }
    // Taking the time also resets it: updates of 0.016 and 0.017 seconds between two renders
    // advance the system once by 0.033, and a further render before the next update advances it by
    // 0.
    m_controller->render(*m_system, std::exchange(m_accumulatedTime, 0), m_camera);
}
