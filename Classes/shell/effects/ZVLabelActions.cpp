/*
 * Drives three timed label effects: a number that counts, a text that is revealed and a colour
 * that shifts. Each update() turns the progress t, normally from 0 to 1, into the value for that
 * moment and writes it to the label. The tinter depends on startWithTarget() running first, since
 * its starting colour is read there.
 */
#include "shell/effects/ZVLabelActions.h"

#include "engine/text/Label.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

std::uint8_t channelBetween(float from, float to, float t) {
    // An ease can push t outside 0 to 1, and a byte cannot hold the result: from 50 to 0 at t =
    // 1.2 gives -10, which is held at 0.
    return static_cast<std::uint8_t>(std::clamp<float>(from + (to - from) * t, 0, OPAQUE));
}

bool usesTextColor(const Label& label) {
    return label.getKind() != Label::Kind::BMFont;
}

} // namespace

void ZVLabelUpdater::update(float t) {
    auto* label = dynamic_cast<HasText*>(m_target);
    if (!label) {
        return;
    }
    // A float cannot hold every large difference, and the count must end on the true number.
    const auto gained = static_cast<std::int64_t>(static_cast<float>(std::int64_t{m_to} - m_from) * t);
    // From 100 to 200 at t = 0.25 the gain is 25, so 125 is shown. The gain is worked out in 64
    // bits because the difference of two ints may not fit in an int.
    label->setString(m_prefix + Utils::formatNumber(t == 1 ? m_to : static_cast<int>(m_from + gained)));
}

ZVLabelTypewriter* ZVLabelTypewriter::create(float duration, const std::string& text, float startFraction,
                                             float endFraction) {
    const auto countOf = [&text](float fraction) {
        // The cast rounds down, so half of a 5-byte text is 2 bytes. A negative fraction counts as
        // 0.
        return static_cast<unsigned>(std::max(fraction, 0.f) * static_cast<float>(text.size()));
    };
    return autoreleased<ZVLabelTypewriter>(duration, text, countOf(startFraction), countOf(std::min(endFraction, 1.f)));
}

ZVLabelTypewriter* ZVLabelTypewriter::clone() const {
    // Uses the constructor's counts directly, since create() takes fractions and would have to
    // round again.
    return withSameTag(autoreleased<ZVLabelTypewriter>(m_duration, m_text, m_startCount, m_endCount));
}

void ZVLabelTypewriter::update(float t) {
    if (auto* label = dynamic_cast<HasText*>(m_target)) {
        const auto [fewest, most] = std::minmax(m_startCount, m_endCount);
        // Counts of 2 and 10 at t = 0.5 give 6 bytes. Clamping t keeps an ease that overshoots
        // from passing either end.
        const float count = std::lerp(static_cast<float>(fewest), static_cast<float>(most), std::clamp(t, 0.f, 1.f));
        label->setString(m_text.substr(0, static_cast<std::size_t>(count)));
    }
}

void ZVLabelTinter::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (const auto* label = dynamic_cast<Label*>(target)) {
        // Read when the tint starts rather than when it is created, so a tint later in a sequence
        // begins from the colour left by the one before.
        m_from = usesTextColor(*label) ? label->getTextColor().rgb() : label->getColor();
    }
}

void ZVLabelTinter::update(float t) {
    auto* label = dynamic_cast<Label*>(m_target);
    if (!label) {
        return;
    }
    const Color3B color(channelBetween(m_from.r, m_to.r, t), channelBetween(m_from.g, m_to.g, t),
                        channelBetween(m_from.b, m_to.b, t));
    // This has to be the same choice as in startWithTarget(), or the tint would start from a
    // colour other than the one it changes.
    if (usesTextColor(*label)) {
        label->setTextColor(Color4B(color));
    } else {
        label->setColor(color);
    }
}
