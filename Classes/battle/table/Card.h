#pragma once

#include "battle/table/PokerCard.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>
#include <vector>

/// The corner icon that announces what a board mechanic will do to the card.
enum class CardIconMode { None, Plus, Minus, Arrow };

/// A playing card on the table. It remembers the faces it has shown, so that previews and spells can be undone.
class Card : public engine::Sprite {
public:
    static constexpr engine::Size SIZE{82, 96};
    static constexpr const char* SHEET = "textures/cards.plist";

    static Card* create(CardSuit suit, CardValue value);
    static Card* create(CardValue value) { return create(CardSuit::Any, value); }
    static Card* create(const PokerCard& face);
    static bool validateValue(int value) { return value != static_cast<int>(CardValue::None); }

    explicit Card(const PokerCard& baseCard);
    /// Shows the other card's face; the dealt face stays.
    Card& operator=(const Card& other);
    std::string getDescription() const override;

    /// The face it shows now.
    const PokerCard& getPokerCard() const { return m_faces.back(); }
    void set(const PokerCard& face, bool force = false);
    /// Shows a face that `revert(1)` takes back, unless `keepPreview` comes first.
    void preview(const PokerCard& face);
    void keepPreview() { m_facesBeforePreview.reset(); }
    /// 0 returns to the dealt face; any other count takes back the preview.
    void revert(int count);
    /// Both count a joker as a match.
    bool isSameSuit(const Card& other) const;
    bool isSameValue(const Card& other) const;
    /// Valid until the face changes.
    const char* toCString() const { return m_text.c_str(); }

    void setFacedDown(bool facedDown);
    bool getFacedDown() const { return m_facedDown; }

    void setIconMode(CardIconMode mode, float rotation = 0, bool flipX = false, bool flipY = false);
    CardIconMode getIconMode() const { return m_iconMode; }
    /// Null while there is no icon.
    engine::Node* getIconGroup() const { return m_iconMode == CardIconMode::None ? nullptr : m_iconGroup; }

    bool getSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    /// A locked card cannot be picked up or passed away.
    bool getLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    bool getBonus() const { return m_bonus; }
    void setBonus(bool bonus) { m_bonus = bonus; }
    engine::Sprite* getGlow() const { return m_glow; }
    void setGlow(engine::Sprite* glow) { m_glow = glow; }

private:
    void showFace(const PokerCard& face);
    void showIcon(CardIconMode mode);

    PokerCard m_baseCard;
    /// Oldest first; never empty.
    std::vector<PokerCard> m_faces;
    std::optional<std::size_t> m_facesBeforePreview;
    std::string m_frameName;
    std::string m_text;
    CardIconMode m_iconMode = CardIconMode::None;
    bool m_facedDown = false;
    bool m_selected = false;
    bool m_locked = false;
    bool m_bonus = false;
    engine::Node* m_iconGroup = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::WeakHandle<engine::Sprite> m_glow;
};
