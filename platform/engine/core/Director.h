#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class View;

/// Owns the engine's services and the running scene. It lives as long as the process.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
    Renderer* getRenderer() const { return m_renderer.get(); }
    TextureCache* getTextureCache() const;
    View* getView() const { return m_view.get(); }
    /// The visible area in design units; its origin is (0, 0).
    Size getWinSize() const;

    /// The scene enters at once; a previous one exits and is cleaned up. Null leaves no scene.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return m_scene; }
    /// The host's own tree: drawn above the game, asked first for input, and never stopped.
    Scene* getOverlay();

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    /// While stopped the game's actions, timers and posted functions wait; it is still drawn.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    std::uint64_t getTotalFrames() const { return m_totalFrames; }

    /// One frame of logic: posted functions, actions, timers, then the autorelease pool.
    void step(float seconds);
    void draw();

private:
    Director();
    ~Director();

    std::unique_ptr<View> m_view;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    std::unique_ptr<Renderer> m_renderer;
    Handle<Scene> m_scene;
    Handle<Scene> m_overlay;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    std::uint64_t m_totalFrames = 0;
};

} // namespace engine
