// The portraits of friends at their furthest zones.

#include "map/world/WorldMap.h"

#include "map/world/PlayerIcon.h"
#include "map/world/ZoneIcon.h"
#include "shell/util/Utils.h"
#include "social/ZVSocial.h"
#include "social/screens/FriendNode.h"
#include "tower/popups/TowerIcon.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size PORTRAIT_SIZE{55, 55};
/// How much lower each further friend at one zone stands.
constexpr float STACK_STEP = 9;

} // namespace

WorldMap::FriendNodeData::FriendNodeData(int zoneId, FriendNode* node) : m_zoneId(zoneId), m_node(node) {}

// Dropping an entry takes its portrait off the map, so clearing m_friends is enough to remove them
// all. Copying is barred because a dying copy would detach the portrait too.
WorldMap::FriendNodeData::~FriendNodeData() {
    if (m_node) {
        m_node->removeFromParent();
    }
}

void WorldMap::FriendNodeData::setFriendNode(FriendNode* node) {
    m_node = node;
}

void WorldMap::setFBFriendData(const FriendZones& zones) {
    for (TowerIcon* tower : m_towerIcons) {
        tower->updateLeader();
    }
    // The tower leaders above are updated on each call, but the portraits are built once, until
    // unsetFBFriendData allows it again.
    if (m_friendDataSet) {
        return;
    }
    removeAllFriendNodes();
    m_friendDataSet = true;

    for (const FBBasicUserData& user : ZVSocial::getInstance()->getAppFriends()) {
        const auto progress = std::ranges::find(zones, user.id, &ServerAPI::Zone::PlayerZoneId::facebookId);
        // A friend without an entry in `zones` gets 0 and is left out.
        const int zone = progress == zones.end() ? 0 : static_cast<int>(Utils::stoll(progress->zoneId));
        if (zone > 0 && !m_friends.contains(user.id)) {
            m_friends.try_emplace(user.id, zone, FriendNode::create(user.pictureUrl.c_str(), PORTRAIT_SIZE));
        }
    }
    m_playerIcon->refresh();
    // Serves the sections already loaded; updateSections does the same for later ones.
    for (const auto& [number, section] : m_sections) {
        addFriendNode(number, true);
    }
}

void WorldMap::addFriendNode(int section, bool show) {
    std::map<int, int> placedAtZone;
    for (const auto& [id, data] : m_friends) {
        const int zone = data.getZoneId();
        FriendNode* portrait = data.getFriendNode();
        // The lower bound is needed because sectionOfZone puts ids 0 to 2 in section 0 as well.
        if (!portrait || zone < ZONE_ID_NUMBER_OFFSET || sectionOfZone(zone) != section) {
            continue;
        }
        const ZoneIcon* icon = getZoneIconForZoneId(zone);
        if (!show) {
            portrait->removeFromParent();
        } else if (icon && portrait->getParent() != this) {
            // Half of both widths sets the two side by side: 80 and 55 give 67.5.
            const float aside = (icon->getBoundingBox().size.width + portrait->getBoundingBox().size.width) / 2;
            // Friends at one zone stand 0, 9, 18 and so on lower, in the order of their ids.
            const float lower = STACK_STEP * static_cast<float>(placedAtZone[zone]++);
            portrait->setPosition(icon->getPosition() - Vec2(aside, lower));
            addChild(portrait, FRIEND_Z);
        }
    }
}

// The flag is reset so that the next setFBFriendData builds the portraits afresh.
void WorldMap::unsetFBFriendData() {
    if (m_friendDataSet) {
        m_friendDataSet = false;
        removeAllFriendNodes();
        m_playerIcon->refresh();
    }
}

void WorldMap::removeAllFriendNodes() {
    m_friends.clear();
}
