// Actions and nodes whose work is a change over time or at one moment, pictured so that the change shows in one frame:
// copies of the same thing started at different times stand side by side, or a copy that has not yet reached the
// moment stands beside one that has.
#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/scene/LayerColor.h"
#include "rurered/RUReredManager.h"
#include "shell/effects/ZVCreeper.h"
#include "shell/effects/ZVCustomEases.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/effects/ZVShaders.h"
#include "shell/widgets/ZVLineNode.h"
#include "shell/widgets/ZVSprite.h"
#include "shell/widgets/ZVSpriteBatchNode.h"

using namespace engine;

namespace drive {
namespace {

constexpr const char* TTF = "fonts/Zerudar-Bold.ttf";
constexpr float CAPTION_SIZE = 22;
constexpr Color4B BACKDROP(0x3a, 0x2a, 0x58, OPAQUE);
constexpr Color3B MIST(0xb9, 0xc7, 0xd8);
constexpr Color3B GOLD(0xf2, 0xbd, 0x45);
/// The content of every exhibit here fits this height, centred on the screen.
constexpr float STAGE_HEIGHT = 820;

Label* caption(const std::string& text, float size = CAPTION_SIZE) {
    Label* label = Label::createWithTTF(text, TTF, size);
    label->enableOutline(Color4B(0x1b, 0x12, 0x26, OPAQUE), 2);
    return label;
}

template <class T>
T* place(Node& parent, T* node, Vec2 at, int z = 0) {
    node->setPosition(at);
    parent.addChild(node, z);
    return node;
}

template <class T>
T* running(T* node, Action* action) {
    node->runAction(action);
    return node;
}

Sprite* frame(const char* name, float scale = 1) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    sprite->setScale(scale);
    return sprite;
}

/// An opaque page over whatever the game shows, and its bottom left corner as the stage's origin.
Node& stage(std::string title) {
    auto* page = LayerColor::create(BACKDROP);
    host::overlay().addChild(page);
    auto* stage = place(*page, Node::create(), {0, (Director::getInstance()->getWinSize().height - STAGE_HEIGHT) / 2});
    place(*stage, caption(title, 30), {320, STAGE_HEIGHT - 20});
    return *stage;
}

// Eases. Each dot runs the same eased rise, each one started later than the dot on its right, so that in the picture
// dot k is k tenths of the way through: the row draws the ease's curve, overshoot and all.

constexpr float EASE_SECONDS = 1;
constexpr int EASE_DOTS = 11;
constexpr float EASE_RISE = 100;
constexpr float EASE_PITCH = 52;
constexpr float EASE_PANEL = 260;

template <class Ease>
void easeCurve(Node& panel, float overshoot, const Color3B& color, float size) {
    for (int dot = 0; dot < EASE_DOTS; ++dot) {
        const float done = static_cast<float>(dot) / (EASE_DOTS - 1);
        Sprite* sprite = frame("white_rounded.png");
        sprite->setScale(size / sprite->getContentSize().width);
        sprite->setColor(color);
        place(panel, sprite, {60 + EASE_PITCH * static_cast<float>(dot), 0});
        sprite->runAction(Sequence::create(DelayTime::create((1 - done) * EASE_SECONDS),
                                           Ease::create(MoveBy::create(EASE_SECONDS, {0, EASE_RISE}), overshoot)));
    }
}

template <class Ease>
void easePanel(Node& stage, int row, const std::string& name) {
    Node* panel = place(stage, Node::create(), {0, STAGE_HEIGHT - 200 - EASE_PANEL * static_cast<float>(row)});
    auto* guides = ZVLineNode::create();
    for (const float level : {0.f, EASE_RISE}) {
        guides->addLine({40, level}, {600, level}, MIST, 1);
    }
    panel->addChild(guides);
    easeCurve<Ease>(*panel, STANDARD_BACK_OVERSHOOT, MIST, 14);
    easeCurve<Ease>(*panel, 4, GOLD, 20);
    place(*panel, caption(name + ": overshoot 4 (gold), 1.7 (grey)"), {320, -62});
}

void showEases(Session&) {
    Node& eases = stage("Back eases, a tenth apart");
    easePanel<ZVCustomEaseBackIn>(eases, 0, "back in");
    easePanel<ZVCustomEaseBackOut>(eases, 1, "back out");
    easePanel<ZVCustomEaseBackInOut>(eases, 2, "back in and out");
}

// The creeper. In each lane a coin travels along an arc, started a quarter later than the lane above, and a ring
// that is given the coin to follow (with an offset that takes no part) sits on it wherever it is.

constexpr float CREEP_SECONDS = 1.2f;
constexpr float CREEP_LANE = 140;
constexpr int CREEP_LANES = 5;

void creeperLane(Node& stage, int lane) {
    const float done = static_cast<float>(lane) / (CREEP_LANES - 1);
    Node* road =
        place(stage, Node::create(), {0, STAGE_HEIGHT - 150 - CREEP_LANE * static_cast<float>(CREEP_LANES - 1 - lane)});
    const BezierConfig arc{{560, 0}, {180, 120}, {380, 120}};
    auto* path = ZVLineNode::create();
    constexpr int PIECES = 24;
    const auto along = [&arc](float t) {
        const float u = 1 - t;
        return Vec2(40, 0) + arc.controlPoint1 * (3 * u * u * t) + arc.controlPoint2 * (3 * u * t * t) +
               arc.endPosition * (t * t * t);
    };
    for (int piece = 0; piece < PIECES; ++piece) {
        path->addLine(along(static_cast<float>(piece) / PIECES), along(static_cast<float>(piece + 1) / PIECES), MIST,
                      1);
    }
    path->addPoint({40, 0}, MIST, 8);
    road->addChild(path);

    Sprite* coin = place(*road, frame("currency_sc_lg.png", 0.6f), {40, 0}, 1);
    coin->runAction(
        Sequence::create(DelayTime::create((1 - done) * CREEP_SECONDS), BezierBy::create(CREEP_SECONDS, arc)));
    auto* ring = ZVLineNode::create();
    ring->addRect({-34, -34, 68, 68}, GOLD, false, 3);
    place(*road, ring, {300, -60}, 2)->runAction(ZVCreeper::create(coin, {40, 40}));
    place(*road, caption(std::to_string(lane * 25) + "%"), {600, 60});
}

void showCreeper(Session&) {
    Node& creeper = stage("A ring that creeps after a coin");
    for (int lane = 0; lane < CREEP_LANES; ++lane) {
        creeperLane(creeper, lane);
    }
}

// Instants. In each cell the left copy waits for a moment that the picture does not reach, the right one has passed it.

constexpr float INSTANT_AT = 0.3f;
/// The burst of the restart cell is over by then.
constexpr float RESTART_AFTER = 1.0f;
constexpr float INSTANTS_SECONDS = 1.5f;
constexpr float NEVER = 1000;
constexpr Vec2 CELL(213, 250);
constexpr float COPY_OFFSET = 52;

struct InstantCell {
    const char* name;
    std::function<Node*()> make;
    std::function<FiniteTimeAction*()> instant;
};

constexpr Color3B RED(0xe0, 0x39, 0x2f);
constexpr Color3B BLUE(0x4a, 0xa5, 0xf0);

Sprite* square(const Color3B& color, Vec2 at) {
    Sprite* sprite = frame("white_rounded.png");
    sprite->setScale(56 / sprite->getContentSize().width);
    sprite->setColor(color);
    sprite->setPosition(at);
    return sprite;
}

/// A red square under a blue one that was added after it.
Node* pair() {
    Node* pair = Node::create();
    pair->addChild(square(RED, {-12, 12}));
    pair->addChild(square(BLUE, {12, -12}));
    return pair;
}

/// The same, but the red square is in a node of its own, which comes before the blue square in the tree.
Node* layered() {
    Node* layered = Node::create();
    Node* under = place(*layered, Node::create(), {});
    under->addChild(square(RED, {-12, 12}));
    layered->addChild(square(BLUE, {12, -12}));
    return layered;
}

ZVParticleNode* particles(const char* effect, bool active) {
    ZVParticleNode* node = ZVParticleNode::createWithEffect(effect);
    node->setScale(0.6f);
    node->setEffectsActive(active);
    return node;
}

Node* music() {
    Label* label = caption("music off", 24);
    label->setName("music");
    return label;
}

const InstantCell INSTANTS[] = {
    {"label", [] { return caption("Before", 28); }, [] { return ZVLabelInstant::create("After"); }},
    {"frame switch", [] { return frame("icon_gift.png"); },
     [] { return ZVTextureFrameSwitch::create("currency_hc_lg.png"); }},
    {"opacity", [] { return frame("icon_gift.png"); }, [] { return ZVOpacityInstant::create(256 + 80); }},
    {"scale", [] { return frame("icon_gift.png"); }, [] { return ZVScaleInstant::create(1.3f, 0.6f); }},
    {"local z", pair, [] { return ZVLocalZ::create(2); }},
    {"global z", layered, [] { return ZVGlobalZ::create(1); }},
    {"particles on", [] { return particles("preset_flames", false); }, [] { return ZVParticleActive::create(true); }},
    {"restart", [] { return particles("ZV_BurnBurst", true); },
     [] { return Sequence::create(DelayTime::create(RESTART_AFTER), ZVParticleRestart::create()); }},
    {"music", music,
     [] {
         // The driver has no sound device, so what shows is the tune that the sound manager was asked for.
         return Sequence::create(ZVAudioInstant::createWithBGM("bgm_story"), CallFuncN::create([](Node* label) {
                                     const int tune = RUReredManager::getInstance()->getCurrentBGMLabel();
                                     dynamic_cast<Label*>(label)->setString("tune " + std::to_string(tune) + " on");
                                 }));
     }},
};

/// Both z orders move the red square.
Node* target(Node* copy, const std::string& name) {
    if (name == "local z") {
        return copy->getChildren().front();
    }
    if (name == "global z") {
        return copy->getChildren().front()->getChildren().front();
    }
    return copy;
}

void showInstants(Session& game) {
    Node& instants = stage("Instants: not yet reached, and past");
    RUReredManager::getInstance()->stopBGM();
    for (int index = 0; const InstantCell& cell : INSTANTS) {
        const Vec2 middle((static_cast<float>(index % 3) + 0.5f) * CELL.x,
                          STAGE_HEIGHT - 70 - (static_cast<float>(index / 3) + 0.5f) * CELL.y);
        for (const float side : {-1.f, 1.f}) {
            const bool passed = side > 0;
            Node* copy = place(instants, cell.make(), middle + Vec2(side * COPY_OFFSET, 20));
            if (std::string(cell.name) == "music" || std::string(cell.name) == "label") {
                copy->setPositionY(copy->getPositionY() + (passed ? -22 : 22));
                copy->setPositionX(middle.x);
            }
            target(copy, cell.name)
                ->runAction(Sequence::create(DelayTime::create(passed ? INSTANT_AT : NEVER), cell.instant()));
        }
        place(instants, caption(cell.name), middle - Vec2(0, CELL.y / 2 - 40));
        ++index;
    }
    // Particles move on when they are drawn, and the driver draws only for pictures: one just before the restart
    // lets the first burst play out.
    game.wait(INSTANT_AT + RESTART_AFTER - 0.1);
    game.picture();
    game.wait(INSTANTS_SECONDS - INSTANT_AT - RESTART_AFTER + 0.1);
}

// Sprites. A ZVSprite takes pictures by file, frame, part of a texture and URL; a ZVSpriteBatchNode draws its sprites
// in one go, and passes its opacity and program to all of them.

constexpr Size PORTRAIT(120, 120);

void showSprites(Session& game) {
    Node& sprites = stage("Sprites and sprite batches");
    const float top = STAGE_HEIGHT - 160;

    ZVSprite* byFile = place(sprites, ZVSprite::create("textures/debug_icon.png"), {90, top});
    byFile->changeTexture("textures/portraits/owl.png");
    byFile->setScale(PORTRAIT.width / byFile->getContentSize().width);
    place(sprites, caption("file"), {90, top - 90});

    ZVSprite* byFrame = place(sprites, ZVSprite::create(), {240, top});
    byFrame->setSpriteFrameByName("icon_treasure_anim4.png");
    place(sprites, caption("frame"), {240, top - 90});

    ZVSprite* byPart = place(sprites, ZVSprite::create(), {390, top});
    Texture* fox = TextureCache::getInstance()->addImage("textures/portraits/fox.png");
    const Size whole = fox->getContentSize();
    byPart->changeTexture(fox, {whole.width / 4, 0, whole.width / 2, whole.height / 2});
    byPart->setScale(PORTRAIT.height / byPart->getContentSize().height);
    place(sprites, caption("part"), {390, top - 90});

    ZVSprite* byUrl = place(sprites, ZVSprite::create("textures/debug_icon.png"), {540, top});
    byUrl->loadTextureFromURLAsync(game.host().serverUrl() + "/portraits/1.png", PORTRAIT);
    place(sprites, caption("URL"), {540, top - 90});

    const std::pair<const char*, std::function<void(ZVSpriteBatchNode&)>> batches[] = {
        {"batch", [](ZVSpriteBatchNode&) {}},
        {"opacity 90", [](ZVSpriteBatchNode& batch) { batch.setOpacity(90); }},
        {"grey",
         [](ZVSpriteBatchNode& batch) {
             batch.setGLProgram(ZVShaders::getGLProgram(ZVShaders::Type::GRAYSCALE_BATCH));
         }},
        {"inverted",
         [](ZVSpriteBatchNode& batch) {
             // As the game pairs it: what is clear in the picture would come out white.
             batch.setGLProgram(ZVShaders::getGLProgram(ZVShaders::Type::INVERTED_BATCH));
             batch.setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
         }},
    };
    const char* frames[] = {"icon_gift.png", "currency_hc_lg.png", "star_full.png", "icon_energy.png"};
    for (int row = 0; const auto& [name, dress] : batches) {
        const float y = top - 220 - 130 * static_cast<float>(row++);
        ZVSpriteBatchNode* batch = place(sprites, ZVSpriteBatchNode::create("textures/ui_common.png", 4), {0, y});
        for (int column = 0; const char* picture : frames) {
            Sprite* sprite = Sprite::createWithSpriteFrameName(picture);
            sprite->setScale(0.8f);
            place(*batch, sprite, {60 + 95 * static_cast<float>(column++), 0});
        }
        dress(*batch);
        place(sprites, caption(name), {520, y});
    }
    game.wait(1);
}

// Pages over the landing page, with nothing to press: the monkey does not begin there.
const Registered<Exhibit> exhibits[] = {
    Exhibit{"shell/eases", showEases, Profile::None, EASE_SECONDS, true, false},
    Exhibit{"shell/creeper", showCreeper, Profile::None, CREEP_SECONDS, true, false},
    Exhibit{"shell/instants", showInstants, Profile::None, 0, true, false},
    Exhibit{"shell/sprites", showSprites, Profile::None, 0.5, true, false},
};

} // namespace
} // namespace drive
