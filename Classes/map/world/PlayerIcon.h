#pragma once

#include "engine/scene/Sprite.h"

class ZVSprite;

/// The marker that shows where the player stands on the world map: the hero, or the player's own picture.
class PlayerIcon : public engine::Node {
public:
    static PlayerIcon* create() { return engine::createObject<PlayerIcon>(); }
    bool init() override;
    /// Follows a sign-in to the social network, or a sign-out.
    void refresh();

private:
    ZVSprite* m_portrait = nullptr;
    engine::Sprite* m_frame = nullptr;
    bool m_signedIn = false;
};
