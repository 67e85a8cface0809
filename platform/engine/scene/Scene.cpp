/*
 * Gives the root the window's size and a middle anchor, which its position ignores.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() {
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
    m_contentSize = Director::getInstance()->getWinSize();
}

} // namespace engine
