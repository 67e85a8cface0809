/*
 * Moves and resizes an overlay's hole over time. The three create() forms fix a full target
 * rectangle or only its size or origin; the missing part is filled in from the hole as it is when
 * the action starts. Each update then passes an in-between rectangle to setHole().
 */
#include "shell/widgets/ZVSpriteHoleResizeTo.h"

#include "shell/widgets/ZVSpriteHole.h"

using namespace engine;

ZVSpriteHoleResizeTo* ZVSpriteHoleResizeTo::create(float duration, const Rect& to, bool disableKeysAtStop) {
    return autoreleased<ZVSpriteHoleResizeTo>(duration, to, Keep::Nothing, disableKeysAtStop);
}

ZVSpriteHoleResizeTo* ZVSpriteHoleResizeTo::create(float duration, const Size& size, bool disableKeysAtStop) {
    return autoreleased<ZVSpriteHoleResizeTo>(duration, Rect(Vec2::ZERO, size), Keep::Origin, disableKeysAtStop);
}

ZVSpriteHoleResizeTo* ZVSpriteHoleResizeTo::create(float duration, const Vec2& origin, bool disableKeysAtStop) {
    return autoreleased<ZVSpriteHoleResizeTo>(duration, Rect(origin, Size::ZERO), Keep::Size, disableKeysAtStop);
}

ZVSpriteHoleResizeTo* ZVSpriteHoleResizeTo::clone() const {
    // The copy carries `m_keep`, so a part filled in by an earlier start is replaced when the copy
    // starts.
    return withSameTag(autoreleased<ZVSpriteHoleResizeTo>(m_duration, m_to, m_keep, m_disableKeysAtStop));
}

void ZVSpriteHoleResizeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const auto* overlay = dynamic_cast<ZVSpriteHole*>(target);
    if (!overlay) {
        return;
    }
    m_from = overlay->getHole();
    if (m_keep == Keep::Origin) {
        m_to.origin = m_from.origin;
    } else if (m_keep == Keep::Size) {
        m_to.size = m_from.size;
    }
}

void ZVSpriteHoleResizeTo::update(float t) {
    if (auto* overlay = dynamic_cast<ZVSpriteHole*>(m_target)) {
        // At t = 0.25 an x going from 100 to 200 is 125, and a width going from 60 to 100 is 70.
        overlay->setHole(
            {m_from.origin + (m_to.origin - m_from.origin) * t, m_from.size + (m_to.size - m_from.size) * t});
    }
}

void ZVSpriteHoleResizeTo::stop() {
    if (auto* overlay = dynamic_cast<ZVSpriteHole*>(m_target); overlay && m_disableKeysAtStop) {
        // Has to wait until the end, because every setHole() call during the glide switches the
        // listener on again.
        overlay->setKeyListenerEnabled(false);
    }
    ActionInterval::stop();
}
