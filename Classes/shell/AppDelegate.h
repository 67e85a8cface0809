#pragma once

#include "engine/core/Application.h"

#include <memory>

class ZVApp;

/// Passes the platform's lifecycle on to the engine loop, the sound and the application core.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;

private:
    std::unique_ptr<ZVApp> m_app;
};
