/*
 * Loads sprite sheets and hands out their frames by name, all frames of a sheet sharing one
 * texture. `m_sheets` records which frames each resolved sheet path brought in, and `m_frames`
 * lists the frames under each name in loading order, the front one being handed out. Loading adds
 * to both maps and removal takes from both, so a name that two sheets share lasts until both are
 * gone.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "system/Report.h"

#include <cstdio>
#include <optional>

namespace engine {
namespace {

std::string fullPathOf(const std::string& sheet) {
    return FileUtils::getInstance()->fullPathForFilename(sheet);
}

/// Where each sheet was last found. It starts afresh when the folders to search change, as after a download.
std::unordered_map<std::string, std::string>& knownPaths() {
    static std::unordered_map<std::string, std::string> paths;
    static std::vector<std::string> searched;
    std::vector<std::string> folders = FileUtils::getInstance()->getSearchPaths();
    folders.push_back(FileUtils::getInstance()->getAssetRoot());
    if (folders != searched) {
        searched = std::move(folders);
        paths.clear();
    }
    return paths;
}

std::string pictureOf(const ValueMap& sheet, const std::string& sheetPath) {
    const std::string named = sheet.getMap("metadata").getString("textureFileName");
    if (!named.empty()) {
        return FileUtils::fullPathFromRelativeFile(named, sheetPath);
    }
    // "ui/menu.plist" gives "ui/menu.png"; a path without a dot just gets ".png" at its end.
    return sheetPath.substr(0, sheetPath.rfind('.')) + ".png";
}

// A blank in the pattern matches any run of white space, even none. "{{2,3},{10,20}}" fills all
// four numbers, while "{{2,3},{10}}" stops after three and gives nothing.
std::optional<Rect> parseRect(const std::string& text) {
    constexpr int COMPONENTS = 4;
    Rect rect;
    const int read = std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y,
                                 &rect.size.width, &rect.size.height);
    return read == COMPONENTS ? std::optional(rect) : std::nullopt;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* const instance = new SpriteFrameCache;
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    // A reference into the map, so the path found below is remembered and the next call can return
    // without searching for the file. A new entry is empty, which is never a key of `m_sheets`.
    std::string& knownPath = knownPaths()[sheet];
    if (m_sheets.contains(knownPath)) {
        return;
    }
    const std::string path = fullPathOf(sheet);
    knownPath = path;
    if (path.empty()) {
        sys::Report::missing(sys::Report::Missing::File, sheet);
        return;
    }
    if (m_sheets.contains(path)) {
        return;
    }
    const ValueMap contents = FileUtils::getInstance()->getValueMapFromFile(path);
    Texture* texture = contents.empty() ? nullptr : TextureCache::getInstance()->addImage(pictureOf(contents, path));
    // Nothing is recorded in `m_sheets` before this point, so a sheet whose contents or picture
    // failed is tried again on the next call.
    if (!texture) {
        return;
    }
    NamedFrames& frames = m_sheets[path];
    for (const auto& [name, entry] : contents.getMap("frames")) {
        if (const auto rect = parseRect(entry.asValueMap().getString("frame"))) {
            frames.emplace_back(name, SpriteFrame::createWithTexture(texture, *rect));
            m_frames[name].push_back(frames.back().second);
        } else {
            sys::Report::warning("frame " + name + " has no rectangle in " + sheet);
        }
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet) {
    const auto found = m_sheets.find(fullPathOf(sheet));
    if (found == m_sheets.end()) {
        return;
    }
    for (const auto& [name, frame] : found->second) {
        // Erases by identity, so a frame of the same name from elsewhere stays and may become the
        // front. A list left empty counts as a miss in `findSpriteFrame`.
        std::erase(m_frames[name], frame.get());
    }
    m_sheets.erase(found);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheet) const {
    return m_sheets.contains(fullPathOf(sheet));
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        // Replaces the whole list, so this frame wins over those of sheets loaded earlier, and
        // later sheets only queue behind it.
        m_frames[name] = {frame};
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        sys::Report::missing(sys::Report::Missing::Frame, name);
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() || found->second.empty() ? nullptr : found->second.front().get();
}

} // namespace engine
