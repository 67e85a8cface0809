#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <map>

/// A blocker with a blocking texture and selectable regions. While it has regions, the back key
/// asks whether to exit instead of reaching the screens.
class SelectiveLayerBlocker : public engine::Layer {
public:
    /// What addSelectableRegion() answers for a region that is there already.
    static constexpr int NO_REGION = -1;

    static SelectiveLayerBlocker* create(const engine::Color4B& color, float width, float height);
    static bool rectFuzzyCompare(const engine::Rect& a, const engine::Rect& b, float tolerance);

    using Layer::init;
    virtual bool init(const engine::Color4B& color, float width, float height);
    virtual void setEnabled(bool enabled);
    bool getEnabled() const { return m_touchListener != nullptr; }
    /// Back to how init() left it, except for being enabled.
    virtual void reset();

    virtual std::function<void()> getInvalidTouchCallback() const { return m_invalidTouchCallback; }
    virtual void setInvalidTouchCallback(std::function<void()> callback) {
        m_invalidTouchCallback = std::move(callback);
    }
    virtual int getIndex() const { return m_index; }
    /// Hidden until the owner shows it.
    virtual engine::Sprite* getBlockingTexture() const { return m_blockingTexture; }
    /// Whether the texture blocks even while it is hidden.
    virtual bool getAlwaysCheckTexture() const { return m_alwaysCheckTexture; }
    virtual void setAlwaysCheckTexture(bool always) { m_alwaysCheckTexture = always; }

    /// Regions are relative to the blocker's position. Gives the new region's id.
    int addSelectableRegion(const engine::Rect& rect);
    bool removeSelectableRegion(int id);
    bool removeSelectableRegion(const engine::Rect& rect);
    void removeAllSelectableRegions();

    /// True when the texture blocks the touch; otherwise tells whether it lies in a region.
    bool validateTouch(engine::Touch* touch, bool& insideRegion);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

protected:
    std::function<void()> m_invalidTouchCallback;
    engine::Handle<engine::Sprite> m_blockingTexture;
    bool m_alwaysCheckTexture = false;
    std::map<int, engine::Rect> m_regions;
    engine::Color4B m_blockColor;
    engine::Size m_blockSize;

private:
    int findRegion(const engine::Rect& rect) const;
    bool takesKeys() const;

    int m_index = 0;
    engine::Handle<engine::TouchListener> m_touchListener;
};
