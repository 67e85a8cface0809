/*
 * Turns the properties of a scene file into setter calls on a node. A property is matched by name,
 * its value is converted by SceneProperty, and the result tells the caller whether the name was
 * known. The table here covers what any Node has, and readSpriteFrame fetches pictures for
 * properties that name a frame.
 */
#include "engine/scenefile/NodeLoader.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NodeTraits.h"
#include "engine/scenefile/PropertyTable.h"

namespace engine {

bool NodeLoader::applyProperty(Node& target, const SceneProperty& property) {
    using P = const SceneProperty&;
    // Blending belongs to HasBlendFunc rather than Node, so it cannot stand in the Node table and
    // is found by a cast. For a node without it, the name goes on to the table, matches nothing
    // there and gives false.
    if (auto* blended = property.name == "blendFunc" ? dynamic_cast<HasBlendFunc*>(&target) : nullptr) {
        blended->setBlendFunc(property.asBlendFunc());
        return true;
    }
    // The setters capture nothing, as the table holds plain function pointers. Conversions bring
    // their own rules: a single number for scale serves both axes, and opacity is clamped to the
    // byte range.
    return applyFromTable<Node>(
        target, property,
        {{"position", [](Node& node, P p) { node.setPosition(p.asPoint()); }},
         {"contentSize", [](Node& node, P p) { node.setContentSize(p.asSize()); }},
         {"anchorPoint", [](Node& node, P p) { node.setAnchorPoint(p.asPoint()); }},
         {"scale", [](Node& node, P p) { node.setScale(p.asPoint().x, p.asPoint().y); }},
         {"rotation", [](Node& node, P p) { node.setRotation(p.value.asFloat()); }},
         {"skew",
          [](Node& node, P p) {
              node.setSkewX(p.asPoint().x);
              node.setSkewY(p.asPoint().y);
          }},
         {"visible", [](Node& node, P p) { node.setVisible(p.value.asBool()); }},
         {"opacity", [](Node& node, P p) { node.setOpacity(p.asByte()); }},
         {"color", [](Node& node, P p) { node.setColor(p.asColor()); }},
         {"tag", [](Node& node, P p) { node.setTag(p.value.asInt()); }},
         {"name", [](Node& node, P p) { node.setName(p.value.asString()); }},
         {"zOrder", [](Node& node, P p) { node.setLocalZOrder(p.value.asInt()); }},
         {"ignoreAnchorPointForPosition",
          [](Node& node, P p) { node.setIgnoreAnchorPointForPosition(p.value.asBool()); }},
         {"cascadeOpacity", [](Node& node, P p) { node.setCascadeOpacityEnabled(p.value.asBool()); }},
         {"cascadeColor", [](Node& node, P p) { node.setCascadeColorEnabled(p.value.asBool()); }}});
}

SpriteFrame* NodeLoader::readSpriteFrame(const SceneProperty& property) {
    if (property.frameName().empty()) {
        return nullptr;
    }
    if (property.sheetName().empty()) {
        return SpriteFrame::create(property.frameName());
    }
    // The sheet has to be added before the lookup, since the frame is found by its name in the
    // shared cache.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(property.sheetName());
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(property.frameName());
}

} // namespace engine
