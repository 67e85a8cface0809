#pragma once

#include <string>

class ZVSprite;

namespace engine {
class Node;
}

/// The pictures that the social screens share.
namespace SocialArt {

inline constexpr const char* SOCIAL_ATLAS = "textures/ui_social.plist";
inline constexpr const char* DEFAULT_PORTRAIT = "textures/social_profile_default.png";

void loadAtlases();
/// Shows the default portrait until the one at the address, if any, has arrived.
ZVSprite* createPortrait(const std::string& url = {});
/// Both replace what the holder had; a null picture leaves it empty.
void centreIn(engine::Node* holder, ZVSprite* picture);
void fitInto(engine::Node* holder, ZVSprite* picture);

} // namespace SocialArt
