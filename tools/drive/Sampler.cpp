/*
 * Loads a scene and adds four parts to it in code: an edit box, a list on a panel, a tile map and
 * a particle effect. The edit box and the list get member names here, by which a session can find
 * them. place() sets each part relative to the middle of the scene and throws Failure for one that
 * could not be made.
 */
#include "drive/Sampler.h"

#include "desktop/dialog/DialogList.h"
#include "desktop/dialog/DialogParts.h"
#include "drive/Failure.h"
#include "engine/Engine.h"
#include "engine/tilemap/TileMap.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/scenes/ZVLoaderLibrary.h"

using namespace engine;

namespace drive {
namespace {

constexpr Size EDIT_BOX_SIZE(540, 64);
constexpr Size LIST_SIZE(260, 310);
constexpr int LIST_ROWS = 8;
constexpr int FONT_SIZE = 28;

/// From the middle of the screen.
constexpr Vec2 EDIT_BOX_PLACE(0, 30);
constexpr Vec2 LIST_PLACE(-150, -200);
constexpr Vec2 MAP_PLACE(30, -230);
constexpr Vec2 PARTICLES_PLACE(160, -340);

Node* makeEditBox() {
    auto* box = EditBox::create(EDIT_BOX_SIZE, desktop::parts::slice("plate_wood.png", EDIT_BOX_SIZE));
    box->setFont("fonts/Zerudar-Bold.ttf", FONT_SIZE);
    box->setFontColor(Color3B::WHITE);
    box->setPlaceHolder("Type here");
    box->setMemberName("m_editBox");
    return box;
}

Node* makeList() {
    constexpr Vec2 BORDER(12, 14);
    std::vector<desktop::Dialog::Row> rows;
    for (int row = 1; row <= LIST_ROWS; ++row)
        rows.push_back({"Row " + std::to_string(row), "Drag me", "icon_gift.png"});
    auto* list = createInit<desktop::DialogList>(rows, LIST_SIZE.width, LIST_SIZE.height, nullptr);
    list->setMemberName("m_list");
    list->setPosition(BORDER);
    // A border of 12 by 14 on every side makes a panel of 284 by 338 around the list of 260 by
    // 310.
    Node* panel = desktop::parts::slice("plate_parchment.png", LIST_SIZE + Size(BORDER * 2));
    panel->addChild(list);
    return panel;
}

void place(Node& sampler, Node* part, Vec2 fromMiddle) {
    // The results of the create calls in makeSampler() come here unchecked, so a null one is
    // caught at this point.
    if (!part)
        throw Failure("a part of the sampler is missing");
    // In a sampler of 640 by 960, (30, -230) from the middle becomes (350, 250).
    part->setPosition(fromMiddle + sampler.getContentSize() / 2);
    sampler.addChild(part);
}

} // namespace

Node* makeSampler() {
    Node* sampler = ZVLoaderLibrary::load(false, "ui/Sampler.ccbi", nullptr, {});
    if (!sampler)
        throw Failure("the sampler's scene is missing");
    place(*sampler, makeEditBox(), EDIT_BOX_PLACE);
    place(*sampler, makeList(), LIST_PLACE);
    place(*sampler, TileMap::create("maps/dev/sampler.tmx"), MAP_PLACE);
    place(*sampler, ZVParticleNode::createWithEffect("preset_flames"), PARTICLES_PLACE);
    return sampler;
}

} // namespace drive
