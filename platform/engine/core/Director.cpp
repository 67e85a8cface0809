#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Some 2 ms of a software renderer's time: pictures that another thread decoded go up a few a frame, while the
/// screen that needs them is still fading in.
constexpr std::size_t UPLOAD_BYTES_PER_FRAME = std::size_t{4} << 20;

} // namespace

Director* Director::getInstance() {
    // Never destroyed: at exit the GL context is gone and other threads may still post.
    static Director* const instance = new Director;
    return instance;
}

Director::Director()
    : m_view(std::make_unique<View>()), m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()), m_eventDispatcher(std::make_unique<EventDispatcher>()),
      m_renderer(std::make_unique<Renderer>()) {}

Director::~Director() = default;

TextureCache* Director::getTextureCache() const {
    return TextureCache::getInstance();
}

Size Director::getWinSize() const {
    return m_view->getDesignResolutionSize();
}

void Director::runWithScene(Scene* scene) {
    if (scene == m_scene) {
        return;
    }
    if (m_scene) {
        m_scene->retain();
        m_scene->autorelease();
        m_scene->onExit();
        m_scene->cleanup();
    }
    m_scene = scene;
    if (scene) {
        scene->enterScene();
    }
}

Scene* Director::getOverlay() {
    if (!m_overlay) {
        m_overlay = Scene::create();
        m_overlay->m_stage = Stage::Overlay;
        m_overlay->enterScene();
    }
    m_overlay->setContentSize(getWinSize());
    return m_overlay;
}

void Director::step(float seconds) {
    if (m_animating) {
        // Before the actions and timers, so that what they post waits for the next frame.
        m_scheduler->runPosted();
        const float scaled = seconds * m_scheduler->getTimeScale();
        m_actionManager->update(scaled, Stage::Game);
        m_scheduler->update(scaled, Stage::Game);
        ++m_totalFrames;
    }
    if (m_overlay) {
        m_actionManager->update(seconds, Stage::Overlay);
        m_scheduler->update(seconds, Stage::Overlay);
    }
    drainAutoreleasePool();
}

void Director::draw() {
    const Renderer::Target window{getWinSize(), m_view->getViewport()};
    if (Renderer::hasContext()) {
        TextureCache::getInstance()->uploadDecoded(UPLOAD_BYTES_PER_FRAME);
    }
    m_renderer->resetStatistics();
    m_renderer->beginPass(window, Color4F(Color3B::BLACK));
    if (m_scene) {
        m_scene->visitAlone();
    }
    m_renderer->endPass();

    // A pass of its own keeps the overlay above any global z.
    if (m_overlay) {
        m_renderer->beginPass(window, std::nullopt);
        m_overlay->visitAlone();
        m_renderer->endPass();
    }
}

} // namespace engine
