/*
 * Picks the frame for a skinned sprite or button, and gives null for the scene editor's own
 * pictures.
 */
#include "shell/scenes/SkinnedSpriteLoader.h"

#include "engine/render/SpriteFrameCache.h"

using namespace engine;

bool SkinnedSpriteLoader::isEditorFrame(const SceneProperty& property) {
    return property.sheetName() == "ccbResources/ccbDefaultImages.plist" ||
           property.frameName().find("ccbButton") != std::string::npos;
}

SpriteFrame* SkinnedSpriteLoader::readSkinnedFrame(const SceneProperty& property, bool isButton) {
    // For a button, only a property whose name ends in "|1" gets a frame.
    if ((isButton && !property.name.ends_with("|1")) || isEditorFrame(property) || property.frameName().empty()) {
        return nullptr;
    }
    // Without a sheet, the frame name goes straight to create() instead of the cache.
    if (property.sheetName().empty()) {
        return SpriteFrame::create(property.frameName());
    }
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(property.frameName());
}
