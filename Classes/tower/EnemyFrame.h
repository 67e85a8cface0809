#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "tower/OpponentFrame.h"

/// One of a floor's enemies, which the player taps to pick the next fight. The tag is its index on the floor.
class EnemyFrame : public OpponentFrame {
public:
    using SelectCallback = std::function<void(int)>;

    static EnemyFrame* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setMonsterData(int tag, bool dead, const SelectCallback& onSelect, const std::string& name,
                        std::unique_ptr<CharacterData> character);
    /// Only an active enemy can be picked, or shown as picked.
    void setActive(bool active);
    void setSelected(bool selected);
    void kill() override;
    engine::Size getBounds() const { return m_highlight->getContentSize(); }

protected:
    void lookChanged() override;

private:
    SelectCallback m_onSelect;
    bool m_active = false;

    GenericCCBData<engine::Scale9Sprite> m_highlight{this, "highlight"};
    GenericCCBData<ZVControlButton> m_frame{this, "frame"};
};
