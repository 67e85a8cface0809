/*
 * Loads the battle's felt from its scene file and fades it in or out after a delay, then calls the
 * completion. Opacity is made to cascade on loading, since the fades act on this node alone and
 * must reach its children.
 */
#include "battleui/BackgroundFelt.h"

#include "engine/Engine.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.5f;

} // namespace

BackgroundFelt* BackgroundFelt::createCCB() {
    return loadScene<BackgroundFelt>("BackgroundFelt.ccbi");
}

void BackgroundFelt::onNodeLoaded(Node*, NodeLoader*) {
    Utils::recursiveSetCascadeOpacity(this, true);
}

void BackgroundFelt::doOpen(float delay, std::function<void()> completion) {
    // Set at once, so that nothing shows during the delay. Show then undoes the Hide of an earlier
    // doClose.
    setOpacity(0);
    runAction(Sequence::create(DelayTime::create(delay), Show::create(), FadeIn::create(FADE_SECONDS),
                               CallFunc::create(std::move(completion))));
}

void BackgroundFelt::doClose(float delay, std::function<void()> completion) {
    runAction(Sequence::create(DelayTime::create(delay), FadeOut::create(FADE_SECONDS), Hide::create(),
                               CallFunc::create(std::move(completion))));
}
