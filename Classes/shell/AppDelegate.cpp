#include "shell/AppDelegate.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/Exports.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

constexpr float FRAME_INTERVAL = 1.0f / 60;

} // namespace

void zavrelikInit(java::Env*, java::Object*) {
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(files->getWritablePath());
    // The engine knows it as its application. The process has no orderly end, so it is never destroyed.
    [[maybe_unused]] static const auto* const delegate = new AppDelegate();
}

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    const Size design = ZVApp::designResolution();
    director->setAnimationInterval(FRAME_INTERVAL);
    director->getView()->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::FixedWidth);
    m_app = std::make_unique<ZVApp>();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    RUReredManager::getInstance()->suspend();
    m_app->applicationDidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    m_app->applicationWillEnterForeground();
    RUReredManager::getInstance()->resume();
}

void AppDelegate::applicationDidBecomeActive() {
    m_app->applicationdidBecomeActive();
}
