/*
 * Shows a monster's ability as a banner that fades in, stays and fades out. Loading the scene sets
 * the header text and width once; each show() then lays out the given text from the header's
 * measured height and runs one action sequence.
 */
#include "battleui/MonsterAbility.h"

#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float LINE_SPACING = 1.5f;
constexpr float FADE_IN_TIME = 0.25f;
constexpr float STAY_TIME = 0.83f;
constexpr float FADE_OUT_TIME = 0.125f;

} // namespace

MonsterAbility* MonsterAbility::createCCB() {
    return loadScene<MonsterAbility, MonsterEyes>("MonsterAbility.ccbi");
}

void MonsterAbility::onNodeLoaded(Node*, NodeLoader*) {
    m_abilityHeader->setHorizontalAlignment(TextHAlignment::Center);
    m_abilityHeader->setString(ZVApp::stringForKey("battle_monster_ability_header"));
    m_abilityHeader->setWidth(m_textBox->getContentSize().width);
    m_monsterEyes->startAnimation();
    Utils::recursiveSetCascadeOpacity(this, true);
}

void MonsterAbility::layOutText(const std::string& text) {
    const float width = m_textBox->getContentSize().width;
    const float headerHeight = m_abilityHeader->getContentSize().height;
    m_abilityName->setString(text);
    // The width comes before the height is read below, because wrapping changes it. With a header
    // 20 high and a name of 40, the box becomes 1.5 * 60 = 90 high.
    m_abilityName->setWidth(std::trunc(width));
    m_abilityName->setPositionY(m_abilityHeader->getPositionY() - LINE_SPACING * headerHeight);
    m_textBox->setContentSize({width, LINE_SPACING * (headerHeight + m_abilityName->getContentSize().height)});
    m_textBox->setPositionY(m_textBox->getParent()->getContentSize().height / 2);
}

void MonsterAbility::show(const std::string& text, bool keep, CallFunc* done) {
    layOutText(text);
    setOpacity(0);
    setVisible(true);

    MonsterEyes* eyes = m_monsterEyes;
    // Takes about 1.2 s. `done` comes before the removal, so the banner is still in its parent
    // when it runs. A kept banner stops its eyes, which the next showing starts again.
    runAction(Sequence::create(CallFunc::create(eyes, &MonsterEyes::startAnimation), FadeIn::create(FADE_IN_TIME),
                               ZVAudioInstant::create("se_magic_effects_03"), DelayTime::create(STAY_TIME),
                               FadeOut::create(FADE_OUT_TIME),
                               keep ? CallFunc::create(eyes, &MonsterEyes::stopAnimation) : nullptr, Hide::create(),
                               done, keep ? nullptr : RemoveSelf::create()));
}
