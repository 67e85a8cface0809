/*
 * Draws particle effects into one PNG, with a row for each effect and a column for each moment.
 * The session's window is the size of a single row; each effect is staged and photographed in it,
 * and the pixels of the rows are joined in the order the effects were named.
 */
#include "drive/Session.h"
#include "drive/Subcommand.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "shell/effects/ZVParticleNode.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace drive {
namespace {

/// Each effect gets a row, which shows it this long after its start.
constexpr std::array MOMENTS{0.1f, 0.25f, 0.45f, 0.8f, 2.5f};
constexpr float CELL = 300;
// Sheet pixels for each unit of CELL: a cell is 300 * 0.6 = 180 pixels, so five moments make a row
// of 900 by 180.
constexpr float SHEET_SCALE = 0.6f;
constexpr int AMPLE_BUDGET = 2000;
constexpr float CAPTION_SIZE = 24;
constexpr Color4B BACKDROP(0x14, 0x50, 0x3c, OPAQUE);

struct ParticleOptions {
    std::string picture;
    std::vector<std::string> effects;
};

/// The window is as large as one row.
Image drawRow(Session& session, const std::string& effect) {
    auto* stage = Scene::create();
    stage->addChild(LayerColor::create(BACKDROP));
    // Measured on the stage, and all sizes below follow from it. On a stage 900 wide a cell is
    // 180, the nodes are scaled by 0.6, and their centres lie at 90, 270 and so on to 810.
    const float cell = stage->getContentSize().width / MOMENTS.size();
    for (std::size_t column = 0; column < MOMENTS.size(); ++column) {
        auto* node = ZVParticleNode::createWithEffect(AMPLE_BUDGET, effect);
        if (!node)
            throw Failure("there is no effect " + effect);
        node->setScale(cell / CELL);
        node->setPosition((static_cast<float>(column) + 0.5f) * cell, cell / 2);
        // One update carries the node straight to its moment, so that a single frame can show
        // every column at its own age.
        node->update(MOMENTS[column]);
        stage->addChild(node);
    }
    auto* caption = Label::createWithTTF(effect, "fonts/Zerudar-Bold.ttf", CAPTION_SIZE * cell / CELL);
    caption->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    stage->addChild(caption);
    Director::getInstance()->runWithScene(stage);
    Image row = session.picture();
    Director::getInstance()->runWithScene(nullptr);
    session.step();
    return row;
}

bool drawEffects(const ParticleOptions& sheet, SessionOptions options) {
    const int cell = static_cast<int>(CELL * SHEET_SCALE);
    const int width = cell * static_cast<int>(MOMENTS.size());
    options.size = {width, cell};
    Session session(options);
    std::vector<std::uint8_t> pixels;
    for (const std::string& effect : sheet.effects) {
        const Image row = drawRow(session, effect);
        // Joining the pixels end to end stacks the rows only because all have the same width. The
        // height given below also counts on each being exactly one cell high.
        pixels.insert(pixels.end(), row.getPixels().begin(), row.getPixels().end());
    }
    return Image(width, cell * static_cast<int>(sheet.effects.size()), std::move(pixels), true).savePNG(sheet.picture);
}

Subcommand::Action setUp(CLI::App& parser) {
    auto sheet = std::make_shared<ParticleOptions>();
    parser.add_option("PICTURE", sheet->picture, "The PNG file to write")->required();
    parser.add_option("EFFECT", sheet->effects, "Effect names, such as preset_burst")->required();
    return [sheet](const SessionOptions& options) { return drawEffects(*sheet, options); };
}

const Registered<Subcommand> particleSheet({"particles", "Draw particle effects at five moments each", setUp});

} // namespace
} // namespace drive
