#include "shell/LayerManager.h"

#include "battleui/BattleLayer.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/LoadingLayer.h"
#include "shell/ScreenFactory.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/NotificationLayer.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/story/StoryLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t USUAL_STACK_DEPTH = 4;
constexpr int PRIZE_MOVIE_STORY = 13;

} // namespace

LayerManager::LayerManager() {
    ZVShaders::loadDefaultCustomShaders();
    m_stack.reserve(USUAL_STACK_DEPTH);
    m_scene = Scene::create();
    Director::getInstance()->runWithScene(m_scene);
    m_backButtonListener = autoreleased<DeviceBackButtonListener>();
    m_backButtonListener->initWithScene(m_scene);
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

LayerManager::~LayerManager() = default;

ZVLayer* LayerManager::createLayer(ZVLayerType type) {
    if (type == ZVLayerType::Tower) {
        Settings::loadTowerSkin(ZVApp::playerData()->getCurrentTower());
    }
    return ScreenFactory::create(type);
}

ZVLayer* LayerManager::createLayer(ZVLayerType /*type*/, CharacterData* player, CharacterData* enemy,
                                   const BattleSettings& settings) {
    return BattleLayer::create(ZVLayerType::Battle, player, enemy, settings);
}

bool LayerManager::loadStory(int sequence, CharacterData* character) {
    return loadInStory([sequence, character](StoryLayer& story) { story.loadStory(sequence, character); });
}

bool LayerManager::loadGacha(const std::string& name, const std::vector<Story::Item>& items, bool stacked) {
    if (stacked) {
        stackLayer(ZVLayerType::Story);
    } else {
        pushLayer(ZVLayerType::Story);
    }
    return loadInStory([name, items](StoryLayer& story) { story.loadStory(PRIZE_MOVIE_STORY, name, items, true); });
}

bool LayerManager::loadInStory(std::function<void(StoryLayer&)> load) {
    if (auto* story = activeLayer<StoryLayer*>()) {
        load(*story);
        return true;
    }
    // The change to the story screen can wait behind one that is under way, and its story waits with it.
    const auto waiting = std::ranges::find(m_queue.rbegin(), m_queue.rend(), ZVLayerType::Story, &TransitionData::type);
    if (waiting == m_queue.rend()) {
        return false;
    }
    waiting->story = std::move(load);
    return true;
}

ZVLayer* LayerManager::peekTopLayer() const {
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

ZVLayer* LayerManager::popTopLayer() {
    ZVLayer* top = peekTopLayer();
    if (top) {
        top->retain();
        top->autorelease();
        m_stack.pop_back();
    }
    return top;
}

ZVLayerType LayerManager::getTopLayerType() const {
    return m_stack.empty() ? ZVLayerType::None : m_stack.back()->getTypeId();
}

bool LayerManager::isTopLayerAnyOf(std::initializer_list<ZVLayerType> types) const {
    return std::ranges::find(types, getTopLayerType()) != types.end();
}

ZVLayerType LayerManager::getQueuedLayerType() const {
    return m_queue.empty() ? ZVLayerType::None : m_queue.front().type;
}

Scene* LayerManager::getScene() const {
    return m_scene;
}

void LayerManager::setLayerPausedStatus(int mask, bool paused) {
    std::vector<Handle<ZVLayer>> layers = m_stack;
    layers.emplace_back(m_notificationLayer);
    layers.emplace_back(m_hud);
    for (const auto& layer : layers) {
        if (layer && (mask == ALL_LAYERS || (static_cast<int>(layer->getTypeId()) & mask) > 0)) {
            layer->setPaused(paused, false);
        }
    }
}

void LayerManager::purge() {
    for (const auto& layer : m_stack) {
        layer->layerPurge();
    }
}
