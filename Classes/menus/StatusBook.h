#pragma once

#include "engine/scene/Node.h"
#include "menus/UserStatsContent.h"
#include "shell/ZVLayerType.h"
#include "shell/scenes/GenericCCB.h"

#include <functional>

class CharacterData;
class NPCStatsContent;
class StarData;

/// The HUD's book of star goals and combatant statistics.
class StatusBook : public engine::Node, public GenericCCB {
public:
    enum class ContentMode { Stars = 0, Opponent = 1, Player = 2 };

    static StatusBook* createCCB();

    CharacterData* getOpponentData() const;
    void setPlayerData(CharacterData* player);
    void invalidateOpponentData();
    void setData(const std::vector<StarData>& stars, CharacterData* opponent, CharacterData* player);
    void invalidatePlayerData();
    void setContentDirtyForMode(ContentMode mode);

    void initWithContentMode(ContentMode mode, float unused);
    void setStatsContentMode(UserStatsContent::ContentMode mode, bool swapLock);
    void updateContent(bool force);
    void setEnabledContent(bool stars, bool opponent, bool player);
    UserStatsContent* getUserStatsContent() const;
    NPCStatsContent* getNPCStatsContent() const;

    void adjustToLayer(ZVLayerType type);
    void updateWithCurrentLayer(ZVLayerType type);
    void updateButtonsForTutorial(ZVLayerType type);
    void setMenuButtonsEnabled(bool enabled);
    /// True disables the forfeit button.
    void adjustForGameNode(bool npcTurn);
    void updatePlayerShieldData(bool original);
    void updateNPCShieldData(bool original);

    void willTriggerShow();
    void onShow();
    void willTriggerHide();
    void onHide();

    /// Set by whoever owns the current fight or run.
    std::function<void()> forfeitCallback;
};
