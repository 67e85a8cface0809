/*
 * Seats a monster in a tray on the booted game's top layer and checks how the tray shows what
 * happens to it: damage, effects, mitigations and a mimic's change. The tests change the
 * character's data or call the tray, let game time pass, then compare the data, the nodes on
 * screen and a count of finished callbacks. The fixture's setup makes only the tray's look; the
 * tray itself exists once a monster is seated. The list of effects is tested too, first by itself
 * and then as the HUD opens it.
 */
#include "battle/combatant/CharacterData.h"
#include "battle/spells/StatusEffect.h"
#include "battleui/PokerChipFountain.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/EffectsPopup.h"
#include "battleui/tray/TrayEffects.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/WeaponData.h"
#include "data/content/ZVLookup.h"
#include "drive/Arena.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using Id = StatusEffectId;

class Tray : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_battle_forest.plist");
        ui = TrayUI::createCCBForNPC();
        stage()->addChild(ui);
    }

    static Node* stage() { return ZVApp::layerManager()->peekTopLayer(); }

    // Call this before anything that uses the tray, which is null until then. An empty id leaves
    // the monster without a configuration, and so without a portrait.
    void seat(const std::string& id = "mob_wolf_forest") {
        if (!id.empty()) {
            ASSERT_TRUE(monster.loadConfiguration(drive::contentPath("characters", id)));
        }
        tray = std::make_unique<CharacterTray>(Source::Player2, &monster, ui, nullptr);
    }

    // Fills dealt with the shares of health, shield and overkill, in that order, and returns
    // whether the hit took the last of the health.
    bool hit(int damage, bool pierce = false) {
        return tray->takeDamage(damage, pierce, Color3B::WHITE, dealt[0], dealt[1], dealt[2]);
    }

    // Changes the monster's data alone; the icons follow when the tray is next synchronized.
    void afflict(const char* name) {
        monster.addStatusEffect(StatusEffect::parse(ZVApp::getPathForType(name, ZVLookup::Type::Effects)).get());
    }

    // Each call makes a new action, but they all add to one counter, so a test that uses several
    // either expects the running sum or sets it back to zero.
    CallFunc* counted() {
        return CallFunc::create([this] { ++calls; });
    }

    // Members are destroyed in reverse order: the tray goes before the look and the monster it was
    // built on, and the session outlasts all three.
    drive::Session game{{.profile = drive::Profile::Early}};
    CharacterData monster;
    Handle<TrayUI> ui;
    std::unique_ptr<CharacterTray> tray;
    std::array<int, 3> dealt{};
    int calls = 0;
};

TEST_F(Tray, SplitsDamageBetweenShieldHealthAndOverkill) {
    struct Case {
        int damage;
        bool pierce;
        std::array<int, 3> healthShieldOverkill;
    };
    seat();
    // With 20 health and 4 defense, a hit of 30 spends 4 on the shield, 20 on health and leaves 6
    // over. A piercing 25 passes the shield by and leaves 5. The 24 is the edge: it empties both
    // exactly, and so kills with no overkill.
    for (const auto& [damage, pierce, expected] :
         {Case{3, false, {0, 3, 0}}, Case{10, false, {6, 4, 0}}, Case{24, false, {20, 4, 0}},
          Case{30, false, {20, 4, 6}}, Case{25, true, {20, 0, 5}}}) {
        SCOPED_TRACE(damage);
        monster.setHealth(20);
        monster.setDefense(4);
        EXPECT_EQ(hit(damage, pierce), expected[0] == 20);
        EXPECT_EQ(dealt, expected);
        EXPECT_EQ(monster.getHealth(), 20 - expected[0]);
        EXPECT_EQ(monster.getDefense(), 4 - expected[1]);
    }
    game.wait(2);
    // The cases share one tray, and refilling the health does not reset its overkill: 6 from the
    // hit of 30 and 5 from the piercing 25 make 11.
    EXPECT_TRUE(game.sees("-11")) << "the overkill keeps a running total";
}

TEST_F(Tray, QuickHitsSprayChipsAndLeaveThePortraitInItsPlace) {
    seat();
    PokerChipFountain* fountain = PokerChipFountain::create();
    stage()->addChild(fountain);
    ui->setPokerChipFountain(fountain);
    const Vec2 place = ui->getPortrait()->getPosition();

    // Piercing keeps the wolf's defense from taking a share, so the full 9 and 10 land on its
    // health.
    hit(9, true);
    game.wait(0.38);
    EXPECT_EQ(fountain->getChildrenCount(), 3);
    hit(10, true);
    game.wait(0.38);
    // The second hit lands while the first one's 3 chips are still in the fountain, so its 8 add
    // to them.
    EXPECT_EQ(fountain->getChildrenCount(), 3 + 8);

    game.wait(4);
    EXPECT_EQ(fountain->getChildrenCount(), 0);
    // Measured against the place noted before the first hit: if the second shake took an already
    // shaken portrait as its start, the drift would show here.
    EXPECT_NEAR(ui->getPortrait()->getPosition().distance(place), 0, 0.01);
    EXPECT_EQ(ui->getPortrait()->getColor(), Color3B::WHITE);
}

TEST_F(Tray, OnlyThePlayersTrayShowsItsWeaponByTheHand) {
    seat();
    Handle<TrayUI> own = TrayUI::createCCBForPlayer();
    stage()->addChild(own);
    const CharacterTray player(Source::Player1, ZVApp::playerData(), own, nullptr);

    const Node* holder = own->getRootNodeDataMap().at("cards")->getChildByName("weapon");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1);
    const auto* picture = dynamic_cast<const Sprite*>(holder->getChildren().front());
    const Sprite* expected = Utils::loadSpriteSafely(ZVApp::playerData()->getWeaponData()->getTexturePath());
    ASSERT_TRUE(picture && expected);
    // The two sprites are separate objects, so it is their textures that are compared; loading the
    // same path gives the same cached texture.
    EXPECT_EQ(picture->getTexture(), expected->getTexture());
    EXPECT_EQ(ui->getRootNodeDataMap().at("cards")->getChildByName("weapon"), nullptr);
}

TEST_F(Tray, IconsFollowTheEffectsAndReportOnce) {
    seat();
    afflict("Burn");
    afflict("Poison");
    tray->synchronizeStatusEffects(counted());
    // The report waits for the icons to come in: none yet after 1.4 seconds, exactly one by 2.4.
    game.wait(1.4);
    EXPECT_EQ(calls, 0);
    game.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tray->checkStatusEffectDesynchronization());

    monster.removeStatusEffect(Id::Burn);
    tray->synchronizeStatusEffects(counted());
    // A removal reports within the call itself, before any time passes, although the icon may take
    // a while longer to leave.
    EXPECT_EQ(calls, 2);
    game.wait(2);
    const std::vector<Node*> children = ui->getStatusEffectsNodeData()->getChildren();
    // Only sprites are counted, because the row can hold other nodes beside its icons. Poison is
    // the one left, and the next check finds it at index 0.
    EXPECT_EQ(std::ranges::count_if(children, [](Node* node) { return dynamic_cast<Sprite*>(node) != nullptr; }), 1);
    EXPECT_EQ(tray->getTrayEffects()->getGroups().at(0).icon->getPosition(), Vec2(20.5f, 20.5f));
}

TEST_F(Tray, EveryMitigationReportsOnceAndLeavesNothingBehind) {
    using Type = TrayEffects::MitigationType;
    seat();
    const std::size_t children = ui->getTriggerWindow()->getChildrenCount();
    // Ability comes a second time at the end, to show that a type can be played again after it has
    // run.
    for (Type type : {Type::Shield, Type::Debuff, Type::Ability, Type::Spell, Type::Ability}) {
        calls = 0;
        tray->getTrayEffects()->playMitigation(type, Id::Burn, counted(), nullptr);
        game.wait(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ui->getTriggerWindow()->getChildrenCount(), children);
    }
}

TEST_F(Tray, AMimicPassesForAChestUntilItTransforms) {
    seat("mob_mimic_forest");
    EXPECT_EQ(ui->getNameLabel()->getString(), ZVApp::stringForKey("fake_chest_name"));
    EXPECT_FALSE(ui->getPortrait()->isVisible());
    // The order matters: the chest throbs, the transformation runs and reports, and the cleanup
    // comes last, once two seconds have let it finish.
    tray->initCharacterThrob();
    game.wait(1.6);
    tray->initCharacterTransform(counted());
    game.wait(2);
    tray->cleanCharacterTransform();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui->getNameLabel()->getString(), monster.getName());
    // Other pictures may stay in the container after the change, but the portrait must be the only
    // one visible.
    for (const Node* picture : ui->getCharacterContainerNode()->getChildren()) {
        EXPECT_EQ(picture->isVisible(), picture == ui->getPortrait());
    }
}

TEST_F(Tray, ATransformationWithoutAPortraitStillReports) {
    seat("");
    tray->initCharacterTransform(counted());
    // No time passes between the call and this check, so the report has to come at once when there
    // is nothing to animate.
    EXPECT_EQ(calls, 1);
}

TEST_F(Tray, TheEffectsListIsSortedAndLeavesOutFarm) {
    EffectsPopup* popup = EffectsPopup::createCCB();
    popup->loadData();
    stage()->addChild(popup);
    std::vector<std::string> names;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (seen.node->getMemberName() == "m_effectName") {
            // The cast is to a reference, so a node of this name that is not a label throws
            // instead of being skipped.
            names.push_back(dynamic_cast<Label&>(*seen.node).getString());
        }
    }
    // One name short of the full table, and the last check shows that FARM is not among those
    // listed.
    EXPECT_EQ(names.size(), STATUS_EFFECT_NAMES.size() - 1);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(std::ranges::count(names, "FARM"), 0);
}

// The list of effects shows that it runs on below its window, where a row is cut at the window's foot, and no longer
// once its last row is in view.
TEST(EffectsList, FadesOutAtItsFootWhileItRunsOnBelowIt) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    ZVApp::layerManager()->getHUD()->showEffectsPopup();
    game.until([&game] { return game.find<EffectsPopup>() != nullptr; }, "the list of effects");
    game.wait(2);
    EXPECT_TRUE(game.sees("m_edgeFade"));
    // Each drag moves the list up by 400, so ten can cover 4000, and the wait afterwards lets the
    // scrolling come to rest.
    for (int drag = 0; drag < 10; ++drag)
        game.drag({320, 300}, {320, 700});
    game.wait(3);
    EXPECT_FALSE(game.sees("m_edgeFade")) << "the foot of the list is in view";
}

} // namespace
