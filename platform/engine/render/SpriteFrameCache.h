#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The frames of the loaded sheets, by name.
///
/// A sheet is a property list: "frames" maps each name to a dictionary whose "frame" is "{{x,y},{w,h}}". Its picture
/// is "textureFileName" of "metadata", beside the sheet, or else the sheet's own name with ".png".
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Cheap for a sheet that is loaded. Where two loaded sheets share a name, the earlier one's frame is used.
    void addSpriteFramesWithFile(const std::string& sheet);
    void removeSpriteFramesFromFile(const std::string& sheet);
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Null, and reported as missing content, for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Null without a report, for callers that expect misses.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

private:
    using NamedFrames = std::vector<std::pair<std::string, Handle<SpriteFrame>>>;

    std::unordered_map<std::string, NamedFrames> m_sheets;
    std::unordered_map<std::string, std::vector<Handle<SpriteFrame>>> m_frames;
};

} // namespace engine
