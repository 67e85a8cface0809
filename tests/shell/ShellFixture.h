/*
 * Runs a whole game session in which several screens and popups are replaced by probes that count
 * what happens to them. The constructor registers the makers before SetUp boots the game, and each
 * maker files its probe under its type, where the tests read the counters. SetUp ends with a
 * finished push of Work, the common starting point.
 */
#pragma once

#include "drive/Session.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/popups/NotificationLayer.h"
#include "shell/popups/PopupBase.h"
#include "shell/popups/PopupFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

/// A screen that counts what happens to it.
class ProbeScreen : public ZVLayer {
public:
    int starts = 0;
    int resumes = 0;
    int touches = 0;

    // With Custom the test must call transitionComplete itself; until then the queue of pushes
    // stands still.
    void animateOwnEntrance() { m_transitionInType = TransitionType::Custom; }
    // The count is raised before it is compared, so even the first touch is claimed.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return ++touches > 0; }

protected:
    void doLayerStart() override { ++starts; }
    void doLayerResume() override { ++resumes; }
};

class ProbePopup : public PopupBase {
public:
    int setups = 0;

    // The attribute "refuse" makes the later setupPopup fail, after it has been counted.
    void initializeAttributes(const engine::Value& attribute) override { m_refusesSetup = attribute == "refuse"; }
    bool setupPopup() override {
        ++setups;
        return !m_refusesSetup;
    }
    void closeOnTapOrAfter(int seconds) {
        m_touchLayer = Node::create();
        m_touchLayer->setContentSize({100, 100});
        addChild(m_touchLayer);
        m_popupDuration = seconds;
    }

private:
    bool m_refusesSetup = false;
};

/// The real game with probes in place of its screens and of some popups.
class ShellFixture : public testing::Test {
protected:
    static constexpr Popup::Type POPUP_A = Popup::Type::Settings;
    static constexpr Popup::Type POPUP_B = Popup::Type::News;

    explicit ShellFixture(drive::SessionOptions options = {}) : game(std::move(options)) {
        using enum ZVLayerType;
        for (const ZVLayerType type : {Title, Work, ZoneMap, WorldMap, Shop, Account, Tower}) {
            ScreenFactory::add(type, [this](ZVLayerType made) {
                // The handle in the map keeps the probe alive after the game has let go of it, so
                // its counters and parent can still be read. Making the same type again replaces
                // the entry.
                return (screen[made] = ZVLayer::createWithType<ProbeScreen>(made)).get();
            });
        }
        for (const Popup::Type type : {POPUP_A, POPUP_B, Popup::Type::Tower, Popup::Type::AssetDownload}) {
            PopupFactory::add(type, [this, type] { return (popup[type] = engine::createObject<ProbePopup>()).get(); });
        }
    }

    void SetUp() override {
        game.boot();
        go(ZVLayerType::Work);
    }

    static LayerManager& layers() { return *ZVApp::layerManager(); }

    void go(ZVLayerType type) {
        layers().pushLayer(type);
        // A screen can be on top while its transition still runs, so both conditions are needed.
        game.until([type] { return layers().isTopLayer(type) && layers().canTransition(); }, "the push to end");
    }

    /// A callback that enters "name:result" in `results`.
    Popup::Callback record(const std::string& name) {
        return [this, name](int result) { results.push_back(name + ":" + std::to_string(result)); };
    }

    /// Whether a tap gets through every overlay to the top screen.
    bool screenTakesTaps() {
        // The top screen must be one of the probes, since the answer comes from its touch count
        // before and after.
        const auto* top = layers().activeLayer<ProbeScreen*>();
        const int before = top->touches;
        game.tap(engine::Vec2(30, 400));
        return top->touches > before;
    }

    // Declared before the maps and so destroyed after them: the probe handles are released while
    // the session still exists.
    drive::Session game;
    std::map<ZVLayerType, engine::Handle<ProbeScreen>> screen;
    std::map<Popup::Type, engine::Handle<ProbePopup>> popup;
    std::vector<std::string> results;
};
