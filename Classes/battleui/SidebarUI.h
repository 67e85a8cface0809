#pragma once

#include "battle/spells/SpellMode.h"
#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CharacterTray;

/// One side's column of buttons: three spells, the wild-card gauge and pass. It only reports presses;
/// `SpellTray`, `WildCardGauge` and `PassButton` give them their meaning.
class SidebarUI : public engine::Node, public GenericCCB {
public:
    using ButtonData = GenericCCBData<ZVControlButton>;

    /// Why a spell cannot be cast: the user data of the hint button over it.
    enum class Hint { None = 1, Silenced = 2, OncePerGame = 3, OnePerRound = 4 };

    static SidebarUI* createCCB();
    static SidebarUI* create() { return engine::createObject<SidebarUI>(); }
    bool init() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    /// The first tray stays.
    void initWithCharacterTray(CharacterTray* tray);

    ZVControlButton* getPassButton() const { return m_buttons.at(PASS_BUTTON); }
    ZVControlButton* getWildCardButton() const { return m_buttons.at(GAUGE_BUTTON); }
    virtual std::vector<ButtonData> getMagicButtonData() const { return m_magicButtons; }
    virtual std::vector<ZVControlButton*> getMagicHintButtons() const { return m_magicHintButtons; }
    virtual ZVControlButton* getWildCardHintButton() const { return m_wildCardHintButton; }
    virtual std::map<std::string, ButtonData> getButtonData() const { return m_buttons; }
    virtual GenericCCBData<engine::Sprite> getGaugeFillData() const { return m_gaugeFill; }
    virtual GenericCCBData<engine::Node> getGaugeRootData() const { return m_gaugeRoot; }
    virtual GenericCCBData<engine::Sprite> getGaugeFullIconData() const { return m_gaugeFullIcon; }

    void pause() override;
    void resume() override;
    /// For a bar that is turned round but looked at from the bottom of the screen.
    void turnWidgetsUpright();
    void doOpen(float delay, std::function<void()> completion = {});
    void doClose(float delay, std::function<void()> completion = {});
    /// Draws the eye to the pass button, after a while, until it is reset.
    void flashPassButton();
    void resetPassButton();
    void wipeCallbacks();

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void magicButtonPressed(engine::Ref* sender, engine::ControlEvent event);
    void magicHintPressed(engine::Ref* sender, engine::ControlEvent event);

    std::function<void(SpellMode, engine::ControlEvent)> magicCallback;
    std::function<void()> passCallback;
    std::function<void()> gaugeCallback;

private:
    static constexpr const char* PASS_BUTTON = "m_passButton";
    static constexpr const char* GAUGE_BUTTON = "m_gaugeButton";

    ZVControlButton* addHintButton(ZVControlButton* covered,
                                   void (SidebarUI::*handler)(engine::Ref*, engine::ControlEvent));
    /// In the order in which they slide in.
    std::vector<engine::Node*> widgets() const;
    void flashLoop(engine::Node* overlay);
    void doOpened();
    void doClosed();

    std::function<void()> m_openCompletion;
    std::function<void()> m_closeCompletion;
    CharacterTray* m_characterTray = nullptr;
    std::vector<ButtonData> m_magicButtons = numberedMembers<ZVControlButton>("m_magicButton", 0, SPELL_SLOT_COUNT - 1);
    std::vector<ZVControlButton*> m_magicHintButtons;
    ZVControlButton* m_wildCardHintButton = nullptr;
    std::map<std::string, ButtonData> m_buttons{{PASS_BUTTON, {this, PASS_BUTTON}},
                                                {GAUGE_BUTTON, {this, GAUGE_BUTTON}}};
    GenericCCBData<engine::Sprite> m_gaugeFill{this, "m_gaugeFill"};
    GenericCCBData<engine::Node> m_gaugeRoot{this, "m_gaugeRoot"};
    GenericCCBData<engine::Sprite> m_gaugeFullIcon{this, "m_gaugeFullIcon"};
    GenericCCBData<engine::Sprite> m_passOverlay{this, "m_passOverlay"};
};
