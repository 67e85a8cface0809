#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

#include <memory>

class CharacterData;
class StatusBook;

/// An opponent's picture on a tower floor: in colour while it lives, grey and marked once it is defeated.
/// The node's name is the opponent's.
class OpponentFrame : public engine::Node, public GenericCCB {
public:
    using Done = std::function<void()>;

    OpponentFrame();
    ~OpponentFrame() override;

    CharacterData* getCharacterData() const { return m_character.get(); }
    /// A preserved record belongs to the battle that replaces the tower screen, and outlives the frame.
    void preserveData(bool preserve) { m_preserve = preserve; }
    bool getDead() const { return m_dead; }
    /// Changes nothing on screen.
    void setDead(bool dead) { m_dead = dead; }

    virtual void kill();
    void unKill();
    /// `done` runs a second later, also when there was nothing to change.
    void killAnim(const Done& done = {});
    void unKillAnim(const Done& done = {});

protected:
    /// Shows the opponent alive, whatever it is.
    void showOpponent(const std::string& name, std::unique_ptr<CharacterData> character, float defeatLabelSize);
    /// The look has changed to defeated or back.
    virtual void lookChanged() {}

private:
    void loadImage();
    void createDefeatLabel(float size);
    void showLook(bool dead);
    void scheduleDone(const Done& done);
    void doAnimDoneCallback(float);
    void dropCharacter();

    std::unique_ptr<CharacterData> m_character;
    /// The book may be showing the record, and must not outlast it.
    engine::WeakHandle<StatusBook> m_statusBook;
    bool m_dead = false;
    bool m_preserve = false;
    Done m_done;
    engine::Sprite* m_colorPicture = nullptr;
    engine::Sprite* m_greyPicture = nullptr;
    engine::Label* m_defeatLabel = nullptr;

    GenericCCBData<engine::Sprite> m_overlay{this, "overlay"};
    GenericCCBData<engine::Node> m_spriteNode{this, "sprite_node"};
    GenericCCBData<engine::Node> m_defeatNode{this, "defeatNode"};
};
