/*
 * Plays the world map in a running game and checks its scrolling, entry flow, gates, lessons and
 * layout. WorldMapScreen uses one session for behaviour and for spacing between icons;
 * WorldMapAtHeight starts a session per screen height for what depends on the screen's size. A
 * typical test changes the player's data, shows the map again and waits for its entry flow to end
 * before it looks. Since the map loads only the sections near the player, layout tests enter it
 * near several zones and count what they measured, so that an empty map can't pass.
 */
#include "map/world/WorldMap.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "drive/Social.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/panels/PreZoneGoals.h"
#include "map/world/PlayerIcon.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "map/world/ZoneIconStar.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "social/GateKeys.h"
#include "social/ZVSocial.h"
#include "social/screens/FriendBar.h"
#include "social/screens/FriendNode.h"
#include "social/screens/SocialGateIcon.h"
#include "tests/support/Ancestry.h"
#include "tower/EventTimer.h"
#include "tower/popups/TowerIcon.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

/// Where a node and everything shown under it are drawn on the screen.
Rect drawnBox(const Node* node) {
    // Walks the tree and joins the boxes in screen units. A hidden node drops its whole subtree,
    // while a node without size adds nothing itself but still has its children visited. The first
    // box replaces the empty one instead of being joined to it, as a union would stretch the
    // result to the screen's corner at 0, 0.
    Rect box;
    const std::function<void(const Node*)> add = [&box, &add](const Node* part) {
        if (!part->isVisible())
            return;
        if (const Size size = part->getContentSize(); size.width > 0 && size.height > 0) {
            const Rect drawn = part->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, size));
            box = box.size.width > 0 ? box.unionWithRect(drawn) : drawn;
        }
        for (const Node* child : part->getChildren())
            add(child);
    };
    add(node);
    return box;
}

/// The player stands at zone 19, in the second world, and zone 20 is open.
class WorldMapScreen : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        awaitEntryFlow();
    }

    // Looked up at each call, so a test gets the layer that is on the screen now and not one it
    // held before enterAgain.
    WorldMapLayer& screen() { return *game.find<WorldMapLayer>(); }
    WorldMap& map() { return *screen().getWorldMap(); }
    PlayerData& player() { return *ZVApp::playerData(); }

    // The map runs its entry steps after it is shown. Tests wait for their end, because zones may
    // refuse touches until then.
    void awaitEntryFlow() {
        game.until([this] { return !screen().getIsInEntryFlow(); }, "the entry flow to end");
    }

    // Set the last played zone and other player data before this call, as the map takes its
    // position and its sections from them on entry.
    void enterAgain() {
        drive::showScreen(game, ZVLayerType::WorldMap);
        awaitEntryFlow();
    }

    void scroll(float distance) {
        // A drag up starts low and a drag down starts high, so that the finger stays on the
        // screen: scroll(-600) goes from y 900 to 300. The wait lets the map come to rest.
        const Vec2 start(625, distance > 0 ? 260 : 900);
        game.drag(start, start + Vec2(0, distance));
        game.wait(1);
    }

    std::string loadedSections() {
        std::string loaded;
        // Puts the numbers of the loaded sections one after another, so "012" means that sections
        // 0, 1 and 2 are loaded and no other is.
        for (int section = 0; section < WorldMap::MAX_SECTION_NUM; ++section) {
            loaded += map().checkTargetSectionIsLoaded(section) ? std::to_string(section) : "";
        }
        return loaded;
    }

    bool markerStandsAt(int zone) {
        // Compared exactly, so the marker must have finished its walk before this is asked.
        return game.find<PlayerIcon>()->getPosition() ==
               map().getZoneIconForZoneId(zone)->getPosition() + WorldMap::PLAYER_ICON_OFFSET;
    }

    bool takesTouches(int zone) {
        const ZVControlButton* button = map().getZoneIconForZoneId(zone)->getButton();
        // A button can be enabled and still ignore touches, so both have to be asked.
        return button->isEnabled() && !button->getIgnoringTouches();
    }

    drive::Session game{{.profile = drive::Profile::Middle}};
};

TEST_F(WorldMapScreen, ScrollingKeepsOnlyTheNeighbouringSectionsAndStopsAtTheTop) {
    EXPECT_EQ(loadedSections(), "012");
    // A zone's id is 2 higher than the number on its badge: id 16 shows 14, and id 54 below shows
    // 52.
    EXPECT_EQ(map().getZoneIconForZoneId(16)->getButton()->getTitleForState(), "14");
    EXPECT_TRUE(markerStandsAt(19));
    EXPECT_TRUE(takesTouches(20));
    EXPECT_FALSE(takesTouches(21));

    // Eight swipes are more than the way to the top needs, so the last ones push against the end;
    // the map's upper edge must then still lie exactly on the screen's.
    for (int swipe = 0; swipe < 8; ++swipe) {
        scroll(-600);
    }
    EXPECT_EQ(loadedSections(), "23");
    // A zone in a section that was unloaded has no icon, so the lookup gives null. Callers must be
    // sure that the zone's section is loaded.
    EXPECT_EQ(map().getZoneIconForZoneId(19), nullptr);
    EXPECT_EQ(map().getZoneIconForZoneId(54)->getButton()->getTitleForState(), "52");
    EXPECT_FLOAT_EQ(map().getBoundingBox().getMaxY(), ZVApp::screenSize().height);
}

// Storm the Towers stands still at the screen's right edge while the map scrolls under it: a zone or a tower that
// reached into its column would slide under it sooner or later, and rest half under it whenever the map is centred
// on a zone some way above.
TEST_F(WorldMapScreen, NoZoneOrTowerReachesIntoTheColumnOfStormTheTowers) {
    const Rect towers = drawnBox(ZVApp::layerManager()->getHUD()->getEventTimer());
    ASSERT_GT(towers.size.width, 0);
    EXPECT_GE(towers.getMaxX(), ZVApp::screenSize().width - 10);
    int icons = 0;
    // One entry loads only part of the map, so it is entered near its start, middle and end. An
    // icon loaded at two of these stops is measured and counted twice.
    for (const int zone : {3, 29, 54}) {
        player().setLastPlayedZone(zone);
        enterAgain();
        for (const Node* child : map().getChildren()) {
            if (dynamic_cast<const ZoneIcon*>(child) || dynamic_cast<const TowerIcon*>(child)) {
                ++icons;
                EXPECT_LT(drawnBox(child).getMaxX(), towers.getMinX()) << child->getName() << " near zone " << zone;
            }
        }
    }
    // Makes sure that the loops met a whole map's worth of icons, since a loop over nothing would
    // pass too.
    EXPECT_GT(icons, 52);
}

// A tower's button takes touches a quarter of its size beyond its edges, and it lies over the zones: no zone's badge
// may stand in that reach, or a tap on the badge goes to the tower.
TEST_F(WorldMapScreen, NoZoneBadgeLiesWhereItsTowerTakesTheTouch) {
    int towers = 0;
    for (const int zone : {3, 29, 54}) {
        player().setLastPlayedZone(zone);
        enterAgain();
        for (const Node* child : map().getChildren()) {
            const auto* tower = dynamic_cast<const TowerIcon*>(child);
            if (!tower)
                continue;
            ++towers;
            const ZVControlButton* base = tower->getButton();
            const Rect box = drawnBox(base);
            const Vec2 below = base->getBottomLeftPadding();
            const Vec2 above = base->getTopRightPadding();
            // Widens the drawn box by the button's padding on all four sides. A box of 100 by 80
            // with a padding of 25 and 20 gives a reach of 150 by 120, starting 25 further left
            // and 20 further down.
            const Rect reach(box.origin - below, box.size + Size(below.x + above.x, below.y + above.y));
            for (const Node* other : map().getChildren()) {
                if (const auto* icon = dynamic_cast<const ZoneIcon*>(other)) {
                    // Measures the badge alone rather than the whole icon, because stars and other
                    // parts of a zone may lie within the tower's reach.
                    EXPECT_FALSE(reach.intersectsRect(drawnBox(icon->getButton())))
                        << "zone " << icon->getZoneId() << " under the reach of " << child->getName();
                }
            }
        }
    }
    EXPECT_GE(towers, 4);
}

// Once a zone is won its three stars stand over its badge; where two zones stand close, a star of one must not slip
// under the other's badge. Both are round, so they are measured as circles.
TEST_F(WorldMapScreen, NoZonesStarLiesUnderAnotherZonesBadge) {
    struct Circle {
        Vec2 centre;
        float radius;
    };
    const auto circle = [](const Node* node) {
        // Takes the middle of the left and right edges in screen units, so that any scale is
        // included: edges at x 100 and 160 give a radius of 30.
        const Vec2 left = node->convertToWorldSpace(Vec2(0, node->getContentSize().height / 2));
        const Vec2 right =
            node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height / 2));
        return Circle{node->convertToWorldSpace(node->getContentSize() / 2), left.distance(right) / 2};
    };
    int stars = 0;
    for (const int zone : {3, 29, 54}) {
        player().setLastPlayedZone(zone);
        enterAgain();
        // The icons are gathered first, because each star is compared with the badges of all other
        // loaded zones, wherever they come in the map's list.
        std::vector<const ZoneIcon*> icons;
        for (const Node* child : map().getChildren()) {
            if (const auto* icon = dynamic_cast<const ZoneIcon*>(child))
                icons.push_back(icon);
        }
        for (const ZoneIcon* icon : icons) {
            for (Node* part : icon->getChildren()) {
                auto* star = dynamic_cast<ZoneIconStar*>(part);
                if (!star)
                    continue;
                ++stars;
                // Stars are shown and measured whether or not the player has won them, so that the
                // layout holds for any state of play.
                star->setVisible(true);
                const Circle drawn = circle(star);
                for (const ZoneIcon* other : icons) {
                    if (other == icon)
                        continue;
                    const Circle badge = circle(other->getButton());
                    // Circles may touch but not overlap: with radii of 10 and 30 the centres must
                    // lie at least 40 apart.
                    EXPECT_GE(drawn.centre.distance(badge.centre), drawn.radius + badge.radius)
                        << "a star of zone " << icon->getZoneId() << " under the badge of zone " << other->getZoneId();
                }
            }
        }
    }
    EXPECT_GE(stars, 3 * 52);
}

// A friend's portrait stands left of the badge of the zone the friend has reached, and a gate bars the road above a
// world's last zone: neither may stand on a star of any zone.
TEST_F(WorldMapScreen, NoFriendOrGateStandsOnAZonesStar) {
    const auto apart = [](const Node* star, const Rect& box) {
        const Vec2 centre = star->convertToWorldSpace(star->getContentSize() / 2);
        const float radius = star->convertToWorldSpace(Vec2(star->getContentSize().width, 0))
                                 .distance(star->convertToWorldSpace(Vec2::ZERO)) /
                             2;
        // Clamping gives the point of the box nearest to the star's centre. For a centre at 50, 50
        // and a box from 70 to 100 across and 40 to 60 up, that is 70, 50, which is 20 away: a
        // star of radius 15 is clear, one of 25 is not. A centre inside the box has distance 0.
        const Vec2 nearest(std::clamp(centre.x, box.getMinX(), box.getMaxX()),
                           std::clamp(centre.y, box.getMinY(), box.getMaxY()));
        return nearest.distance(centre) >= radius;
    };
    const auto zoneOf = [](const Node* star) { return dynamic_cast<const ZoneIcon*>(star->getParent())->getZoneId(); };
    // The login must come first, as the list of friends read next is taken from it and must not be
    // empty.
    drive::logInWithFriends(game);
    const std::vector<std::string> friends = ZVSocial::getInstance()->getAppFriendFacebookIds();
    ASSERT_FALSE(friends.empty());
    int portraits = 0;
    for (const int zone : {3, 29, 54}) {
        player().setLastPlayedZone(zone);
        enterAgain();
        std::vector<const ZoneIcon*> icons;
        std::vector<ZoneIconStar*> stars;
        std::vector<const SocialGateIcon*> gates;
        for (const Node* child : map().getChildren()) {
            if (const auto* gate = dynamic_cast<const SocialGateIcon*>(child)) {
                gates.push_back(gate);
            }
            if (const auto* icon = dynamic_cast<const ZoneIcon*>(child)) {
                icons.push_back(icon);
                for (Node* part : icon->getChildren()) {
                    if (auto* star = dynamic_cast<ZoneIconStar*>(part)) {
                        star->setVisible(true);
                        stars.push_back(star);
                    }
                }
            }
        }
        for (const SocialGateIcon* gate : gates) {
            for (const ZoneIconStar* star : stars) {
                // Only the gate's button is measured, not what else its icon may draw.
                EXPECT_TRUE(apart(star, drawnBox(gate->getButton()))) << "a gate on a star of zone " << zoneOf(star);
            }
        }
        // As many zones at a time as there are friends, one friend at each.
        for (std::size_t first = 0; first < icons.size(); first += friends.size()) {
            // With 8 friends and 20 icons the batches start at 0, 8 and 16, and the last one holds
            // 4. Placing friends this way tries every loaded zone without needing a friend for
            // each.
            WorldMap::FriendZones reached;
            for (std::size_t i = first; i < std::min(icons.size(), first + friends.size()); ++i) {
                reached.push_back({"", friends[i - first], std::to_string(icons[i]->getZoneId())});
            }
            // The former batch is removed first, so its portraits are not measured again with the
            // new one.
            map().unsetFBFriendData();
            map().setFBFriendData(reached);
            for (const Node* child : map().getChildren()) {
                const auto* portrait = dynamic_cast<const FriendNode*>(child);
                if (!portrait || !portrait->isVisible()) {
                    continue;
                }
                ++portraits;
                for (const ZoneIconStar* star : stars) {
                    EXPECT_TRUE(apart(star, drawnBox(portrait))) << "a friend on a star of zone " << zoneOf(star);
                }
            }
        }
    }
    EXPECT_GE(portraits, 52);
}

// Friends at one zone stand in a pile left of its badge, each 9 units below the one before, under the zones' icons:
// another zone's badge, star or chest there would hide them. Up to three friends at any zone must show clear of all.
TEST_F(WorldMapScreen, APileOfFriendsAtAZoneIsHiddenByNoOtherZone) {
    // A radius of 0 marks a piece measured by its box; any other is a circle and leaves the box
    // unused. The chest pieces below are boxes, the badges and stars circles.
    struct Piece {
        const char* what;
        int zone;
        Vec2 centre;
        float radius;
        Rect box;
    };
    const auto round = [](const char* what, int zone, const Node* node) {
        const Vec2 centre = node->convertToWorldSpace(node->getContentSize() / 2);
        const float radius = node->convertToWorldSpace(Vec2(node->getContentSize().width, 0))
                                 .distance(node->convertToWorldSpace(Vec2::ZERO)) /
                             2;
        return Piece{what, zone, centre, radius, {}};
    };
    const auto covers = [](const Piece& piece, const Rect& portrait) {
        if (piece.radius == 0) {
            return piece.box.intersectsRect(portrait);
        }
        const Vec2 nearest(std::clamp(piece.centre.x, portrait.getMinX(), portrait.getMaxX()),
                           std::clamp(piece.centre.y, portrait.getMinY(), portrait.getMaxY()));
        // Strictly less, so a circle that only touches the portrait does not cover it.
        return nearest.distance(piece.centre) < piece.radius;
    };
    drive::logInWithFriends(game);
    const std::vector<std::string> friends = ZVSocial::getInstance()->getAppFriendFacebookIds();
    // The pile takes the first three friends, so fewer would read past the end of the list.
    ASSERT_GE(friends.size(), 3);
    int piles = 0;
    for (const int focus : {3, 29, 54}) {
        player().setLastPlayedZone(focus);
        enterAgain();
        std::vector<const ZoneIcon*> icons;
        std::vector<Piece> pieces;
        for (const Node* child : map().getChildren()) {
            const auto* icon = dynamic_cast<const ZoneIcon*>(child);
            if (!icon) {
                continue;
            }
            icons.push_back(icon);
            const int zone = icon->getZoneId();
            pieces.push_back(round("badge", zone, icon->getButton()));
            for (Node* piece : icon->getChildren()) {
                if (auto* star = dynamic_cast<ZoneIconStar*>(piece)) {
                    // Shown even if not yet won, so the pieces describe the map at its fullest.
                    star->setVisible(true);
                    pieces.push_back(round("star", zone, star));
                } else if (!isWithin(icon->getButton(), piece)) {
                    // What is neither a star nor part of the badge counts as a chest, if it draws
                    // anything. A hidden part gives an empty box and is left out, because a radius
                    // of 0 would otherwise turn it into a box at the origin.
                    if (const Rect chest = drawnBox(piece); chest.size.width > 0) {
                        pieces.push_back({"chest", zone, {}, 0, chest});
                    }
                }
            }
        }
        for (const ZoneIcon* at : icons) {
            const std::string zone = std::to_string(at->getZoneId());
            map().unsetFBFriendData();
            // Puts all three friends at the same zone, which makes the map pile them up. The pile
            // moves from zone to zone while the pieces measured above stay where they are.
            map().setFBFriendData({{"", friends[0], zone}, {"", friends[1], zone}, {"", friends[2], zone}});
            ++piles;
            for (const Node* child : map().getChildren()) {
                const auto* portrait = dynamic_cast<const FriendNode*>(child);
                if (!portrait || !portrait->isVisible()) {
                    continue;
                }
                const Rect drawn = drawnBox(portrait);
                for (const Piece& piece : pieces) {
                    // The badge of the friends' own zone is allowed to meet their pile, since they
                    // stand right beside it. Its stars and chest still count, as do all pieces of
                    // other zones.
                    if (piece.zone == at->getZoneId() && std::string_view(piece.what) == "badge") {
                        continue;
                    }
                    // The message takes 2 off each id to give the number a player reads on the
                    // badge, so id 16 is reported as zone 14.
                    EXPECT_FALSE(covers(piece, drawn))
                        << "a friend at zone " << at->getZoneId() - 2 << " (" << drawn.getMinX() << ".."
                        << drawn.getMaxX() << " across, " << drawn.getMinY() << ".." << drawn.getMaxY()
                        << " up) under the " << piece.what << " of zone " << piece.zone - 2;
                }
            }
        }
    }
    EXPECT_GE(piles, 52);
}

TEST_F(WorldMapScreen, AWonZoneIsCelebratedOnceAndOpensTheNext) {
    // Prepares the data that a won game leaves behind, one star held before and two new, and then
    // shows the map once. enterAgain would not do here, because it waits until the celebration is
    // over.
    player().setStarsFromLastGame({ZoneIcon::EARNED_BEFORE, ZoneIcon::JUST_EARNED, ZoneIcon::JUST_EARNED});
    player().setZoneCompletedFromLastGame(true);
    player().setNewZoneUnlockedFromLastGame(true);
    drive::showScreen(game, ZVLayerType::WorldMap);
    // Zone 20 must not take touches before the flow has announced it, or a tap could start it in
    // the middle of the celebration.
    EXPECT_FALSE(takesTouches(20));

    game.until(ZVApp::stringForKey("new_zone"));
    awaitEntryFlow();
    EXPECT_TRUE(markerStandsAt(20));
    EXPECT_TRUE(takesTouches(19));
    EXPECT_TRUE(takesTouches(20));
    EXPECT_EQ(player().getLastPlayedZone(), 20);
    // The flow has used up the last game's result, so asking again must start nothing. Otherwise
    // each return to the map would celebrate the same win.
    EXPECT_FALSE(screen().checkZoneClearAnimFlow());
}

TEST_F(WorldMapScreen, StarAnimationsReportBackOnTime) {
    // Each case pairs the three stars' states with the time until the callback. A time of 0 means
    // that it must have been called by the time playStarFlashAnim returns, which holds for three
    // zeros and for an empty list.
    const std::pair<std::vector<int>, double> cases[] = {{{2, 1, 1}, 1.7}, {{1, 0, 2}, 1.05}, {{0, 0, 0}, 0}, {{}, 0}};
    for (const auto& [stars, seconds] : cases) {
        int calls = 0;
        map().getZoneIconForZoneId(19)->playStarFlashAnim(stars, [&calls](bool) { ++calls; });
        if (seconds > 0) {
            // Looks 0.1 s before and 0.1 s after the due time: for 1.7 s there must be no call at
            // 1.6 and exactly one at 1.8. This also catches a callback that comes twice.
            game.wait(seconds - 0.1);
            EXPECT_EQ(calls, 0) << seconds;
            game.wait(0.2);
        }
        EXPECT_EQ(calls, 1) << seconds;
    }
}

TEST_F(WorldMapScreen, DraggingOffAnIconLetsTheMapScrollAgain) {
    player().setLastPlayedZone(8);
    enterAgain();
    // Tries a zone's button and the towers of section 0 alike, since both mark the map as in use
    // when pressed.
    std::vector<Node*> buttons = {map().getZoneIconForZoneId(8)->getButton()};
    for (Node* child : map().getChildren()) {
        if (const auto* tower = dynamic_cast<TowerIcon*>(child); tower && tower->getSectionId() == 0) {
            buttons.push_back(tower->getButton());
        }
    }

    for (const Node* button : buttons) {
        const Vec2 centre = button->convertToWorldSpace(button->getContentSize() / 2);
        game.press(centre);
        EXPECT_TRUE(map().getInUse());
        // Leaves the button by 250 units before letting go, so the release happens off the icon.
        // The map must still be told that the touch is over; if it stayed in use, it would no
        // longer scroll.
        game.move(centre - Vec2(250, 0));
        game.release();
        EXPECT_FALSE(map().getInUse());
        EXPECT_TRUE(takesTouches(7));
    }
}

TEST_F(WorldMapScreen, ThreeKeysFromFriendsOpenTheGateAndTwoDoNot) {
    const std::string gate = "gate_water_0";
    // The player stands at 28 with 29 as the highest zone, and the current gate lies between them.
    // Two keys are not enough, so the entry flow must end with the gate still set and zone 29
    // closed.
    player().setMaxZone(29);
    player().setLastPlayedZone(28);
    player().setCurrentGate(gate);
    player().getGateKeys()->addGateKeysForId(gate, {"1", "2"});
    enterAgain();
    EXPECT_EQ(player().getCurrentGate(), gate);
    EXPECT_FALSE(takesTouches(29));

    // Keys 1 and 2 are handed in again together with the third, and the map is shown anew because
    // the gate is checked on entry.
    player().getGateKeys()->addGateKeysForId(gate, {"1", "2", "3"});
    drive::showScreen(game, ZVLayerType::WorldMap);
    game.until(
        [this] {
            // The condition also acts: whenever the gate's popup is up it goes back, since the
            // flow waits for the popup to close. It answers yes only when the flow has ended, so
            // it may run many times.
            if (ZVApp::layerManager()->isPopupCurrentlyShown(Popup::Type::SocialGateUnblock)) {
                game.back();
            }
            return !screen().getIsInEntryFlow();
        },
        "the gate to open");
    EXPECT_EQ(player().getCurrentGate(), "");
    EXPECT_TRUE(markerStandsAt(29));
    EXPECT_TRUE(takesTouches(29));
}

TEST_F(WorldMapScreen, AZoneOpensItsGoalsAndClosingThemGivesTheMapBack) {
    player().setLastPlayedZone(4);
    enterAgain();
    game.tap(map().getZoneIconForZoneId(5)->getButton());
    game.until([this] { return game.find<PreZoneGoals>() != nullptr; }, "the goals");
    // The marker moves to the tapped zone as soon as its goals open, while the zones behind them
    // must stop taking touches.
    EXPECT_TRUE(markerStandsAt(5));
    EXPECT_FALSE(takesTouches(4));

    // Gives the goals time to settle before going back.
    game.wait(1.5);
    game.back();
    game.until([this] { return takesTouches(4); }, "the map to answer again");
    // Looking at a zone's goals is not playing it, so the last played zone is still 4 although the
    // marker had moved to 5.
    EXPECT_EQ(player().getLastPlayedZone(), 4);
}

TEST_F(WorldMapScreen, TheTutorialsFarewellEndsTheTutorial) {
    // One step back from where this profile stands must lead to the closing sequence, which the
    // next line makes sure of.
    player().debug__PrevTutorialSequence();
    ASSERT_TRUE(player().inTutorialSequence(ZVTutorial::Sequence::Closing));
    drive::showScreen(game, ZVLayerType::WorldMap);
    game.tap(ZVApp::stringForKey("btn_next"));
    awaitEntryFlow();
    EXPECT_FALSE(player().inTutorial());
    // The farewell must also take its layer away, not just mark the tutorial as done; a layer left
    // behind would lie over the map.
    EXPECT_EQ(ZVApp::layerManager()->getTutorialLayer(), nullptr);
}

/// The world map at each of the heights the game is laid out for.
class WorldMapAtHeight : public testing::TestWithParam<int> {
protected:
    // Every height shares a width of 640. The session is returned without being moved, and each
    // test must boot it and await the entry flow itself.
    drive::Session start(drive::Profile profile) {
        return drive::Session({.profile = profile, .size = desktop::PixelSize{640, GetParam()}});
    }

    static void awaitEntryFlow(drive::Session& game) {
        game.until([&game] { return !game.find<WorldMapLayer>()->getIsInEntryFlow(); }, "the entry flow to end");
    }

    static MapUI& topBar() { return *ZVApp::layerManager()->getHUD()->getMapUI(); }
};

// At the first zone the map rests at its foot, where the friends bar rises over it: the player's own marker must stand
// whole above the bar, and each friend's portrait in view must stand whole on the screen, clear of the SHOP badge.
TEST_P(WorldMapAtHeight, AtTheMapsFootTheMarkersStandClearOfTheFriendsBarAndTheScreensEdge) {
    drive::Session game = start(drive::Profile::Early);
    game.boot();
    awaitEntryFlow(game);
    drive::logInWithFriends(game);
    drive::openFriendBar(game, 4);
    game.wait(1);

    const float barTop = drawnBox(ZVSocial::getFriendBar()).getMaxY();
    // Proves that the bar has really risen, since at the screen's foot it could cut nothing.
    ASSERT_GT(barTop, 100);
    const Rect marker = drawnBox(game.find<PlayerIcon>());
    ASSERT_GT(marker.size.height, 0);
    EXPECT_GE(marker.getMinY(), barTop) << "the marker's foot is cut by the friends bar";

    const Rect screen(Vec2::ZERO, ZVApp::screenSize());
    const Node* badge = game.find("m_shopBubble");
    ASSERT_NE(badge, nullptr);
    const Rect shopBadge = drawnBox(badge);
    int portraits = 0;
    for (const Node* child : game.find<WorldMapLayer>()->getWorldMap()->getChildren()) {
        if (!dynamic_cast<const FriendNode*>(child))
            continue;
        const Rect portrait = drawnBox(child);
        // Portraits off the screen or wholly behind the bar are skipped. With the bar's top at
        // 200, one from 150 to 190 is ignored, one from 180 to 260 fails and one from 210 to 290
        // passes.
        if (!portrait.intersectsRect(screen) || portrait.getMaxY() <= barTop)
            continue;
        ++portraits;
        EXPECT_GE(portrait.getMinY(), barTop) << "a portrait cut by the friends bar at y " << portrait.getMinY();
        EXPECT_LE(portrait.getMaxY(), screen.getMaxY()) << "a portrait cut by the screen's top edge";
        EXPECT_FALSE(portrait.intersectsRect(shopBadge)) << "a portrait under the SHOP badge";
    }
    EXPECT_GT(portraits, 0);
}

// The SHOP button and the side rail stand still at the screen's left while the map scrolls under them; wherever the
// map comes to rest on a zone, no tower may lie under either.
TEST_P(WorldMapAtHeight, NoTowerRestsUnderTheShopButtonOrTheSideRail) {
    drive::Session game = start(drive::Profile::Middle);
    game.boot();
    awaitEntryFlow(game);
    // Measured once and kept, because these two do not move when the map does.
    const Rect shop = drawnBox(topBar().getNodeAnchor("shop"));
    const Rect rail = drawnBox(topBar().getNodeAnchor("info"));
    ASSERT_GT(shop.size.height, 0);
    ASSERT_GT(rail.size.height, 0);
    const float screenHeight = ZVApp::screenSize().height;
    int rests = 0;
    for (const int zone : {3, 29, 54}) {
        ZVApp::playerData()->setLastPlayedZone(zone);
        drive::showScreen(game, ZVLayerType::WorldMap);
        awaitEntryFlow(game);
        const WorldMap& map = *game.find<WorldMapLayer>()->getWorldMap();
        // The lowest position the map can take, with its top at the screen's top. For a screen of
        // 960 and a map of 5000 it is -4040, and 0 is the map's foot; a map shorter than the
        // screen stays at 0.
        const float lowest = std::min(0.0f, screenHeight - map.getContentSize().height);
        for (const Node* child : map.getChildren()) {
            const auto* icon = dynamic_cast<const ZoneIcon*>(child);
            if (!icon)
                continue;
            ++rests;
            // Where the map would rest if centred on this zone. On a screen of 960, a zone at y
            // 3000 gives 480 - 3000 = -2520, while one at 200 gives 280 and is held at 0.
            const float rest = std::clamp(screenHeight / 2 - icon->getPositionY(), lowest, 0.0f);
            for (const Node* other : map.getChildren()) {
                if (!dynamic_cast<const TowerIcon*>(other))
                    continue;
                Rect tower = drawnBox(other);
                // Moves the measured box instead of scrolling the map: with the map now at -2000
                // and a rest at -2520, the tower is drawn 520 lower. This tries every zone's
                // resting place without a new entry for each.
                tower.origin.y += rest - map.getPositionY();
                EXPECT_FALSE(tower.intersectsRect(shop) || tower.intersectsRect(rail))
                    << other->getName() << " of section " << dynamic_cast<const TowerIcon*>(other)->getSectionId()
                    << " under the " << (tower.intersectsRect(shop) ? "SHOP button" : "side rail")
                    << " with the map at rest on zone " << icon->getZoneId();
            }
        }
    }
    EXPECT_GT(rests, 52);
}

// The shop lesson lights the SHOP button's corner; the button's badge belongs to it and must be lit with it.
TEST_P(WorldMapAtHeight, TheShopLessonLightsTheShopBadgeWithTheButton) {
    drive::Session game = start(drive::Profile::Early);
    game.boot();
    awaitEntryFlow(game);
    PlayerData* player = ZVApp::playerData();
    // Steps back one sequence at a time until the shop lesson is reached. This relies on the
    // sequences being numbered in the order they are played.
    while (player->getCurrentTutorialSequence() > ZVTutorial::Sequence::OpenFirstShop) {
        player->debug__PrevTutorialSequence();
    }
    drive::showScreen(game, ZVLayerType::WorldMap);
    // Allows time for the entry flow and for the lesson to appear; the entry flow is not awaited
    // here, since the lesson stays up until the player answers it.
    game.wait(3);
    const TutorialLayer* lesson = ZVApp::layerManager()->getTutorialLayer();
    ASSERT_NE(lesson, nullptr);
    const Rect light = lesson->getBlocker()->getSpriteHole()->getHole();
    const Node* badge = game.find("m_shopBubble");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->isVisible());
    const Rect drawn = drawnBox(badge);
    // The badge must lie inside the light on all four sides, and may touch its edge.
    EXPECT_GE(drawn.getMinX(), light.getMinX());
    EXPECT_LE(drawn.getMaxX(), light.getMaxX())
        << "the badge reaches " << drawn.getMaxX() - light.getMaxX() << " units past the light";
    EXPECT_GE(drawn.getMinY(), light.getMinY());
    EXPECT_LE(drawn.getMaxY(), light.getMaxY());
}

// The map's lessons lay their bubble over the middle of the screen, where the map rests at its foot, under a shade that
// leaves everything behind it in place: each zone number must lie wholly under the bubble or wholly clear of it.
TEST_P(WorldMapAtHeight, NoLessonBubbleOnTheMapCutsAZoneNumber) {
    // A label's line holds some air above and below its figures: a sixth of its height on each side.
    constexpr float AIR_SHARE = 1.0f / 6;
    drive::Session game = start(drive::Profile::Early);
    game.boot();
    awaitEntryFlow(game);
    PlayerData* player = ZVApp::playerData();
    using enum ZVTutorial::Sequence;
    // Listed from last to first, because the debug call only goes back: a later sequence could not
    // be reached again from an earlier one.
    for (const ZVTutorial::Sequence lesson : {Closing, OpenSecondShop, OpenFirstShop}) {
        while (player->getCurrentTutorialSequence() > lesson)
            player->debug__PrevTutorialSequence();
        drive::showScreen(game, ZVLayerType::WorldMap);
        game.wait(2);
        const auto* bubble = game.find<TutorialText>();
        ASSERT_NE(bubble, nullptr) << "no bubble in sequence " << static_cast<int>(lesson);
        const Rect picture = bubble->pictureOnScreen();
        int numbers = 0;
        const drive::Sight sight;
        for (const drive::SeenNode& seen : sight.nodes()) {
            // Keeps only texts that are in view and belong to a zone's icon, which leaves out the
            // bubble's own words and those of the HUD.
            if (seen.text.empty() || !seen.isOnScreen() || !isWithin<ZoneIcon>(seen.node))
                continue;
            ++numbers;
            // A label from y 100 to 160 loses 10 on each side, so its figures reach from 110 to
            // 150. A bubble edge at 105 only meets air and passes, while one at 130 cuts the
            // number.
            const float air = seen.rectangle.size.height * AIR_SHARE;
            const float foot = seen.rectangle.getMinY() + air;
            const float top = seen.rectangle.getMaxY() - air;
            const auto crosses = [&](float edge) { return foot < edge && edge < top; };
            // Only the bubble's lower and upper edges are tried, whatever the number's place
            // across the screen. A number wholly between them or wholly outside them passes.
            EXPECT_FALSE(crosses(picture.getMinY()) || crosses(picture.getMaxY()))
                << "in sequence " << static_cast<int>(lesson) << " zone " << seen.text << " from y " << foot << " to "
                << top << ", the bubble from y " << picture.getMinY() << " to " << picture.getMaxY();
        }
        // At least four numbers must have been in view, or the check would say little about the
        // bubble.
        EXPECT_GT(numbers, 3);
    }
}

// Each TEST_P above runs once for each of these heights, with a session of its own.
INSTANTIATE_TEST_SUITE_P(Heights, WorldMapAtHeight, testing::Values(853, 960, 1136));

} // namespace
