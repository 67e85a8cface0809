/*
 * Draws one side's tray in a battle and hands its nodes, positions and effects to other code. Its
 * members are bound by name to the nodes of a loaded scene; the layout methods then fit them to
 * the screen, so loadPositions gives current places only if it runs after updateWithDesignScalar.
 * doOpen and doClose run timed actions and report through one stored callback each. A hit enters
 * through performDamageSequence, which starts the slash and the portrait's shake and calls
 * showDamage once the hit lands; the numbers come from a small pool of reused labels in the
 * trigger window.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/widgets/ContentCutout.h"
#include "shell/widgets/ZVControlButton.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CharacterTray;
class WeaponData;
class NotificationBubble;
class PokerChipFountain;
struct ZVParticleEffectData;

/// The scene of one side's tray: portrait window, health, shield, card slots, and the windows in which hits show.
/// Whatever member its scene lacks is skipped.
class TrayUI : public engine::Node, public GenericCCB {
public:
    using NodeData = GenericCCBData<engine::Node>;
    using SpriteData = GenericCCBData<engine::Sprite>;
    using ButtonData = GenericCCBData<ZVControlButton>;

    /// The values of the scene's "displayMode".
    enum DisplayMode { BOTTOM = 0, TOP = 1, MULTIPLAYER = 2 };

    static constexpr int CHARACTER_SPRITE_TAG = 256;
    static constexpr int ALT_CHARACTER_SPRITE_TAG = 257;
    // Tags the running action of a number label, not the label itself. floatNumber takes a label
    // without such an action as free, so no other action on these labels may carry this tag.
    static constexpr int DAMAGE_LABEL_ID = 257;
    /// A hit lands this long after it is dealt; its number then fades in, stays and fades out.
    static constexpr float IMPACT_DELAY = 0.25f;
    // The three phases add up to 1.261 seconds, which is also how long floatNumber moves a label,
    // so that its motion and its fade end together. The overkill label borrows the fade times as
    // well.
    static constexpr float NUMBER_FADE_IN = 0.174f;
    static constexpr float NUMBER_STAY = 0.826f;
    static constexpr float NUMBER_FADE_OUT = 0.261f;
    /// From a hit being dealt until its number is gone.
    static constexpr float HIT_NUMBER_SECONDS = IMPACT_DELAY + NUMBER_FADE_IN + NUMBER_STAY + NUMBER_FADE_OUT;

    static TrayUI* createCCBForPlayer();
    static TrayUI* createCCBForNPC();
    static TrayUI* createCCBForMultiplayer();
    static TrayUI* create() { return engine::createObject<TrayUI>(); }

    TrayUI();
    ~TrayUI() override;
    bool init() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    bool onAssignCCBCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void pause() override;
    void resume() override;

    // Values

    /// The first tray stays.
    void initWithCharacterTray(CharacterTray* tray);
    /// Shows the weapon's picture in the tray's frame for it, where the tray has one.
    void showWeapon(const WeaponData* weapon);
    /// For a controller that goes before its scene.
    void forgetCharacterTray();
    void setHealth(int current, int total);
    void setDefense(int value);
    /// Shows the combatant's name; the node's own name stays.
    void setName(const std::string& name) override;
    void setRound(int round);
    void setTurn(int turn, int turns);
    void setBonusCardCounter(int count);

    // Layout and look

    void updateWithDesignScalar();
    /// How far a tall screen raises the frame of a tray below the board; 0 on a screen of the design's height or less.
    static float tallScreenRise();
    /// How far a short screen lowers the frame of a tray below the board (raises it, above); 0 on a screen of the
    /// design's height or more.
    float shortScreenDrop() const { return m_shortScreenDrop; }
    // Either flag is enough to choose the art of the upper tray. The background holder loses all
    // its children on every call, so nothing else should be kept in it.
    void skinIt(bool top, bool alsoTop);
    // Records the sizes as they are at the call; layout changes made later are not followed.
    void cacheContentSizes();
    // Replaces the stored world positions of the slots. Run it again after anything that moves the
    // tray or its slots, since the getters only hand out what was stored here.
    void loadPositions();
    void setInnerTriggerWindowAnchor(const engine::Vec2& anchor) { m_innerTriggerWindowAnchor = anchor; }
    // Sets which point of a number sits on its start place. The labels must have been made by
    // createDamageLabels first, because they are used without a check.
    void setDamageTextAnchor(const engine::Vec2& anchor);

    // The content slides in for half a second, then the frame zooms in for another half; `done`
    // runs after both. With a delay of 2 that is 3 seconds after the call.
    void doOpen(float delay, const std::function<void()>& done = {});
    void doClose(float delay, const std::function<void()>& done = {});
    /// After a while, lets two card slots glow until `cancelAnimations`. Slot 4 is the bonus card's.
    void playHint(int slotA, int slotB);
    void cancelAnimations();

    // Hits and healing

    void performDamageSequence(int healthDamage, int shieldDamage, int overkill, const engine::Color3B& color);
    // The delay is in seconds and comes before the slash appears; the slash removes itself when it
    // has faded.
    void performSlashEffect(float delay);
    // Shows the numbers at once. performDamageSequence is the way in that adds the wait for the
    // impact.
    void showDamage(int healthDamage, int shieldDamage, int overkill, const engine::Color3B& color);
    void showHealing(int amount, const engine::Color3B& color);
    // Lets the current overkill label go after a few seconds; the next overkill gets a label of
    // its own.
    void removeOverkillTexts();
    /// Also moves the fountain to the trigger window, in world coordinates.
    void setPokerChipFountain(PokerChipFountain* fountain);

    // Particles

    void addParticleFX(const ZVParticleEffectData& effect, const std::string& window);
    void doHealthParticleFX(const ZVParticleEffectData& effect, bool foreground);
    void doShieldParticleFX(const ZVParticleEffectData& effect, bool foreground);
    void doHealthChipParticleFX(const ZVParticleEffectData& effect, bool foreground);
    void removeParticleFX(const std::string& window, bool immediately);
    void stopHealthParticleFX(bool foreground, bool background);
    void stopShieldParticleFX(bool foreground, bool background);
    void stopHealthChipParticleFX(bool foreground, bool background);
    void destroyParticleSystems();

    // Members

    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getDefenseLabel() const { return m_defense; }
    engine::Node* getTriggerWindow() const { return getRootNode("triggerWindow"); }
    engine::Node* getFrameParticleWindow() const { return getRootNode("frameParticleWindow"); }
    engine::Node* getCharacterContainerNode() const { return getRootNode("character"); }
    engine::Node* getHealthChipWindow() const { return getRootNode("m_foregroundHealthChipFXNode"); }
    engine::Node* getShieldWindow() const { return m_activeShieldNode; }
    engine::Node* getPortrait() const;
    // The key must be one that the map holds, as `at` throws std::out_of_range for any other. A
    // known key can still give null when the scene lacks that node, so callers check the result.
    engine::Node* getRootNode(const std::string& key) const { return m_rootNodes.at(key); }
    NodeData getHealthNodeData() const { return m_rootNodes.at("m_healthRootNode"); }
    std::map<std::string, NodeData> getRootNodeDataMap() const { return m_rootNodes; }

    virtual int getDisplayMode() const { return m_displayMode; }
    virtual NodeData getStatusEffectsNodeData() const { return m_statusEffectsNode; }
    virtual NotificationBubble* getNotificationBubble() const { return m_notificationBubble; }
    virtual NodeData getActiveShieldNodeData() const { return m_activeShieldNode; }
    virtual SpriteData getFrameEdgeData() const { return m_frameEdge; }
    // This and getCardPosData return copies in world coordinates, empty until loadPositions has
    // run. Missing slots are left out, so an index here need not be the slot's number.
    virtual std::vector<engine::Vec2> getStatusEffectPosData() const { return m_statusEffectPositions; }
    virtual std::vector<engine::Vec2> getCardPosData() const { return m_cardPositions; }
    // Stays at its earlier value when loadPositions finds no bonus slot in the scene.
    virtual engine::Vec2 getBonusCardPos() const { return m_bonusCardPosition; }
    virtual std::map<std::string, SpriteData> getCardBackgroundSpriteData() const { return m_cardBackgrounds; }
    virtual std::vector<NodeData> getStatusEffectNodeData() const { return m_statusEffectSlots; }
    virtual std::vector<NodeData> getCardPosNodeData() const { return m_cardSlots; }
    virtual NodeData getCardPosBonusData() const { return m_cardPosBonus; }
    virtual GenericCCBData<ContentCutout> getContentCutoutData() const { return m_contentCutout; }
    virtual SpriteData getHealthFillSpriteData() const { return m_healthFill; }
    virtual ButtonData getBonusCardButtonData() const { return m_bonusCardButton; }
    virtual PokerChipFountain* getPokerChipFountain() const { return m_pokerChipFountain; }
    virtual ButtonData getNoBonusButtonData() const { return m_noBonusButton; }
    virtual ButtonData getShieldButton() const { return m_shieldButton; }
    virtual ButtonData getHealthButton() const { return m_healthButton; }
    virtual std::map<std::string, SpriteData> getCardGlowSpriteData() const { return m_cardGlows; }
    virtual bool getBonusCardReceivedForTurn() const { return m_bonusCardReceivedForTurn; }
    virtual void setBonusCardReceivedForTurn(bool received) { m_bonusCardReceivedForTurn = received; }

    std::function<void()> bonusCardCallback;

private:
    // The slots are numbered 0 to 3. shrinkForShortScreen indexes m_cardSlots up to this count, so
    // the vector has to hold an entry for each, even if the node in it is null.
    static constexpr int SLOT_COUNT = 4;
    // As many numbers can be on screen at once; one more is dropped until a label has finished.
    static constexpr int DAMAGE_LABEL_COUNT = 3;

    // cacheContentSizes fills this by position, so the order of the fields must match the order of
    // its values.
    struct CachedSizes {
        engine::Size tray;
        engine::Size cutout;
        engine::Size background;
        engine::Size character;
    };

    void prepareButtons();
    void prepareHealthBar();
    void prepareLabels();
    void redrawHealthBar();
    void shrinkForShortScreen(float scalar);
    void growForTallScreen();
    void flashLoop(engine::Node* glow);
    void doOpened();
    void doClosed();

    void createDamageLabels();
    // More chips give a wider and longer shake.
    void shakePortrait(int chipCount);
    void showOverkill(int overkill, const engine::Color3B& color);
    // `rise` is the distance travelled, in the window's units: positive moves the number up, as
    // for healing, and negative down, as for damage.
    void floatNumber(const std::string& text, const engine::Color3B& color, float rise);
    void stopParticleFX(const char* frontWindow, bool foreground, const char* backWindow, bool background);

    GenericCCBData<engine::Label> m_round{this, "m_round", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_turn{this, "m_turn", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_nameLabel{this, "m_name", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_healthCurrent{this, "m_healthCurrent"};
    GenericCCBData<engine::Label> m_healthTotal{this, "m_healthTotal"};
    GenericCCBData<engine::Label> m_defense{this, "m_defense"};
    std::map<std::string, SpriteData> m_cardBackgrounds;
    std::map<std::string, SpriteData> m_cardGlows;
    // Holds the scene's larger nodes by member name. Layout and effects look them up here through
    // getRootNode.
    std::map<std::string, NodeData> m_rootNodes;
    std::vector<NodeData> m_statusEffectSlots = numberedMembers<engine::Node>("m_statusEffectPos", 0, SLOT_COUNT - 1);
    std::vector<NodeData> m_cardSlots = numberedMembers<engine::Node>("m_cardPos", 0, SLOT_COUNT - 1);
    NodeData m_cardPosBonus{this, "m_cardPosBonus"};
    GenericCCBData<ContentCutout> m_contentCutout{this, "m_contentCutout"};
    NodeData m_statusEffectsNode{this, "m_statusEffectsNode"};
    ButtonData m_bonusCardButton{this, "m_bonusCardButton", OPTIONAL_MEMBER};
    ButtonData m_noBonusButton{this, "m_noBonusButton", OPTIONAL_MEMBER};
    ButtonData m_shieldButton{this, "shieldButton", OPTIONAL_MEMBER};
    ButtonData m_healthButton{this, "healthButton", OPTIONAL_MEMBER};
    SpriteData m_healthFill{this, "m_healthFill"};
    SpriteData m_frameEdge{this, "m_frameEdge"};
    NodeData m_activeShieldNode{this, "m_activeShieldNode"};

    CharacterTray* m_characterTray = nullptr;
    // The layout treats every value but TOP as a tray below the board. A value outside DisplayMode
    // opens without sliding.
    int m_displayMode = BOTTOM;
    float m_healthFraction = 1;
    // Set by shrinkForShortScreen for trays on either side, always as a distance without a sign
    // for the direction.
    float m_shortScreenDrop = 0;
    float m_previousHealthFraction = 1;
    engine::Rect m_healthFillFullRect;
    engine::Rect m_healthFillRect;
    NotificationBubble* m_notificationBubble = nullptr;
    /// Where numbers start, in fractions of the trigger window.
    engine::Vec2 m_innerTriggerWindowAnchor = engine::Vec2::ANCHOR_MIDDLE_TOP;
    // Emptied just before it is called, so it runs at most once. A second doOpen before the first
    // has finished replaces it; m_closeCallback follows the same rule with doClose.
    std::function<void()> m_openCallback;
    std::function<void()> m_closeCallback;
    bool m_bonusCardReceivedForTurn = false;
    std::vector<engine::Vec2> m_statusEffectPositions;
    std::vector<engine::Vec2> m_cardPositions;
    engine::Vec2 m_bonusCardPosition;
    CachedSizes m_cachedSizes;

    // The handles keep the labels alive while they have no parent, since each label removes itself
    // from the window when its number is gone.
    std::array<engine::Handle<engine::Label>, DAMAGE_LABEL_COUNT> m_damageLabels;
    // Empty until the first overkill and again after removeOverkillTexts; showOverkill makes a new
    // label whenever it is empty.
    engine::Handle<engine::Label> m_overkillLabel;
    // Sum of the overkill shown so far, from which the next count starts.
    int m_overkillTotal = 0;
    /// Where the portrait stood before its shake.
    engine::Vec2 m_portraitPlace;
    // Held weakly, so the tray does not keep the fountain alive, and each use checks it first.
    engine::WeakHandle<PokerChipFountain> m_pokerChipFountain;
};
