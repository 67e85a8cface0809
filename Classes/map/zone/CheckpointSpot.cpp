/*
 * Builds a signpost from a map object's properties. The type and direction are settled first,
 * since they choose the picture, the text and the label's tilt; the indicator comes last.
 */
#include "map/zone/CheckpointSpot.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

/// The foot of the post.
constexpr Vec2 IMAGE_ANCHOR{0.44f, 0.17f};
constexpr Vec2 LABEL_POSITION{0, 51};
constexpr float LABEL_FONT_SIZE = 22;
constexpr float LABEL_TILT = 7;
constexpr Vec2 INDICATOR_OFFSET{8, 16};

} // namespace

bool CheckpointSpot::init(const ValueMap& properties) {
    setCascadeOpacityEnabled(true);
    m_type = properties.getString("type") == "goal" ? Type::Goal : Type::Start;
    std::string direction = properties.getString("imageDir");
    if (direction.empty()) {
        direction = "right";
    }
    // An explicit left or right wins, and another value falls back on the type: left for a goal,
    // right for a start. An empty direction has already become right, so a goal without one faces
    // right.
    const bool facesLeft = direction == "left" || (direction != "right" && m_type == Type::Goal);

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    m_image = Sprite::createWithSpriteFrameName("spot_icon_" + direction + ".png");
    if (!m_image) {
        return false;
    }
    m_image->setAnchorPoint(IMAGE_ANCHOR);
    addChild(m_image);
    // Set before createIndicator, whose offset adds this height.
    setContentSize(m_image->getBoundingBox().size);

    const std::string text =
        m_type == Type::Start ? ZVApp::stringForKey("start_label") : ZVApp::stringForKey("exit_label");
    Label* label = Label::createWithTTF(text, "fonts/Zerudar-Bold.ttf", LABEL_FONT_SIZE, Size::ZERO,
                                        TextHAlignment::Right, TextVAlignment::Top);
    label->setPosition(LABEL_POSITION);
    label->setRotation(facesLeft ? LABEL_TILT : -LABEL_TILT);
    addChild(label);

    createIndicator(INDICATOR_OFFSET + Vec2(0, getContentSize().height), IndicatorLoop::ThereAndBack);
    return true;
}
