#pragma once

#include "battle/spells/AbilityData.h"
#include "map/zone/ZoneSpot.h"

#include <memory>

class CharacterData;

/// A monster or a chest on a zone's map. It only shows the state that the map gives it.
class EnemySpot : public ZoneSpot {
public:
    static EnemySpot* create(std::unique_ptr<CharacterData> character, const std::string& battleId);
    EnemySpot(std::unique_ptr<CharacterData> character, std::string battleId);
    ~EnemySpot() override;
    bool init() override;

    CharacterData* getCharacterData() const { return m_character; }
    void setCharacterData(std::unique_ptr<CharacterData> character);
    /// For the battle, which outlives the spot and owns its opponent.
    void releaseCharacterData();
    bool hasAbility(AbilityData::Type type) const;
    std::string getBattleId() const { return m_battleId; }

    /// These setters only store the value.
    bool getCleared() const { return m_cleared; }
    void setCleared(bool cleared) { m_cleared = cleared; }
    bool getEmbeddedChestOpened() const { return m_embeddedChestOpened; }
    void setEmbeddedChestOpened(bool opened) { m_embeddedChestOpened = opened; }
    /// One of the spots that the player may attack now.
    bool getNextSpot() const { return m_nextSpot; }
    void setNextSpot(bool next) { m_nextSpot = next; }
    /// Tapped to be fought.
    bool getSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    /// Shows the spot defeated, or standing.
    void toggleCleared(bool cleared);
    void toggleAccessibleDisplay(bool on) override;
    void toggleAccessibleDisplayActive(bool active) override;
    void updateColor(const engine::Color3B& color) override;
    void refresh() {}

protected:
    using ZoneSpot::updateColor;
    engine::Sprite* getShownImage() const override { return m_image->isVisible() ? m_image : m_defeatedImage; }

private:
    engine::Sprite* addPicture(const std::string& path, const CharacterData& placement);
    void addShadow(engine::Sprite* shadow, const engine::Sprite* of, float scaleY, float skew);
    void createEmbeddedChest();
    void createDefeatedLook();
    void createGlow();

    std::unique_ptr<CharacterData> m_ownedCharacter;
    CharacterData* m_character;
    std::string m_battleId;
    bool m_cleared = false;
    bool m_embeddedChestOpened = false;
    bool m_nextSpot = false;
    bool m_selected = false;

    engine::Sprite* m_shadow = nullptr;
    engine::Sprite* m_defeatedImage = nullptr;
    engine::Sprite* m_defeatedShadow = nullptr;
    engine::Sprite* m_chest = nullptr;
    engine::Sprite* m_openChest = nullptr;
    engine::Handle<engine::Node> m_glow;
};
