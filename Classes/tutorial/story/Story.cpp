/*
 * Builds story entries from a value map and prizes from their parts, parsing the sound timings out
 * of compact text and resolving picture names to full paths.
 */
#include "tutorial/story/Story.h"

#include "engine/io/FileUtils.h"
#include "shell/util/Utils.h"

namespace Story {

SequenceData::SequenceData(const engine::ValueMap& entry)
    : movie(entry.getString("movie")), text(entry.getString("text")), delay(entry.getDouble("delay")),
      loop(entry.getBool("loop")), tapTextKey(entry.getString("tap_text_key")),
      tapTextDelay(entry.getInt("tap_text_delay")) {
    readTimings(entry.getString("bgm"), bgm);
    readTimings(entry.getString("sfx"), sfx);
}

// Drops earlier timings first. "0=wind,1500=roar" gives (0, "wind") and (1500, "roar"); a part
// without a sign, such as "wind", starts at 0. The time is read from the whole part, which relies
// on the number parser stopping at the sign.
void SequenceData::readTimings(const std::string& text, Timings& timings) {
    timings.clear();
    for (const std::string& part : Utils::stripComponents(text, ',')) {
        const std::size_t sign = part.find('=');
        if (sign == std::string::npos)
            timings.emplace_back(0, part);
        else
            timings.emplace_back(static_cast<int>(Utils::stoll(part)), part.substr(sign + 1));
    }
}

Item::Item(const std::string& name, std::string text, int count, float scale)
    : Item(name, nullptr, std::move(text), count, scale) {}

Item::Item(const std::string& name, engine::SpriteFrame* frame, std::string text, int count, float scale)
    : name(engine::FileUtils::getInstance()->fullPathForFilename(name)), text(std::move(text)), count(count),
      frame(frame), scale(scale) {}

} // namespace Story
