#include "tower/popups/RankManager.h"

#include "social/ZVSocial.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int PICTURE_SIZE = 50;

/// Empty for a stranger.
FBBasicUserData findUser(const std::string& id) {
    const ZVSocial* social = ZVSocial::getInstance();
    std::vector<FBBasicUserData> known = social->getAppFriends();
    known.push_back(social->getUserData());
    const auto found = std::ranges::find(known, id, &FBBasicUserData::id);
    return found == known.end() ? FBBasicUserData() : *found;
}

} // namespace

RankManager* RankManager::getInstance() {
    // Never destroyed at exit, since icons unregister as late as that.
    if (!s_instance) {
        s_instance = new RankManager();
    }
    return s_instance;
}

void RankManager::destroyInstance() {
    const std::unique_ptr<RankManager> instance(std::exchange(s_instance, nullptr));
}

std::vector<std::string> RankManager::friendsAndSelf() {
    const ZVSocial* social = ZVSocial::getInstance();
    std::vector<std::string> ids = social->getAppFriendFacebookIds();
    ids.push_back(social->getUserData().id);
    return ids;
}

void RankManager::setUserIdentifier(const std::string& id) {
    if (id == m_userIdentifier) {
        return;
    }
    m_userIdentifier = id;
    clearCachedRanks();
    for (const auto& [key, delegate] : m_delegates) {
        if (id.empty()) {
            delegate->updateTowerLeader({});
        } else {
            getTowerRanks(key, ServerAPI::Leaderboards::INDEX_CUMULATIVE);
        }
    }
}

void RankManager::clearCachedRanks() {
    m_cachedRanks.clear();
    m_pendingKeys.clear();
}

void RankManager::unregisterDelegate(LeaderRankDelegate* delegate) {
    std::erase_if(m_delegates, [delegate](const auto& entry) { return entry.second == delegate; });
}

void RankManager::getTowerRanks(const std::string& key, const std::string& index) {
    if (!m_delegates.contains(key)) {
        return;
    }
    if (const auto cached = m_cachedRanks.find(key); cached != m_cachedRanks.end()) {
        if (cached->second.empty()) {
            updateForKey(key, {});
        } else {
            updateWithResult(cached->second, ErrorCode::Success, true, key);
        }
    } else if (m_pendingKeys.insert(key).second) {
        m_leaderboards.getRanksForFacebookIdsAsync(key, index, friendsAndSelf(), [key](Ranks rows, ErrorCode code) {
            getInstance()->updateWithResult(rows, code, false, key);
        });
    }
}

void RankManager::updateWithResult(const Ranks& rows, ErrorCode code, bool fromCache, const std::string& key) {
    if (!fromCache) {
        m_pendingKeys.erase(key);
        if (code == ErrorCode::Success) {
            m_cachedRanks[key] = rows;
        }
    }
    if (rows.empty() || !m_delegates.contains(key)) {
        return;
    }
    const FBBasicUserData leader = findUser(rows.front().fbId);
    if (!leader.pictureUrl.empty()) {
        updateForKey(key, leader.pictureUrl);
        return;
    }
    ZVSocial::getInstance()->getFacebook()->getBasicData(
        leader.id, PICTURE_SIZE, PICTURE_SIZE,
        [key](const FBBasicUserData& user) { getInstance()->updateForKey(key, user.pictureUrl); });
}

void RankManager::updateForKey(const std::string& key, const std::string& pictureRef) {
    if (const auto found = m_delegates.find(key); found != m_delegates.end()) {
        found->second->updateTowerLeader(pictureRef);
    }
}
