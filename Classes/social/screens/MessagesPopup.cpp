/*
 * Shows the active requests as a sorted, checkable list and carries out the checked ones when the
 * player accepts. loadData turns the requests into entries, matches rows and dividers to them, and
 * has layOut stack them; row i, divider i and entry i belong together. Accepting works from the
 * rows alone, since each keeps its own request: gifts go to the gift manager, energy is added to
 * the player, and gifted bonus cards are put back as sent cards. groupOf decides both where thick
 * dividers go and which messages count as coming from the game.
 */
#include "social/screens/MessagesPopup.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/GiftManager.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/widgets/ZVSprite.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/MessageEntry.h"
#include "social/screens/SocialArt.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

using enum RequestType;
using EntryData = MessagesPopup::EntryData;

const PopupRegistration registration(Popup::Type::Messages, &MessagesPopup::createCCB);

constexpr const char* THICK_DIVIDER = "dividerB.png";
constexpr float CLOSE_PADDING = 0.5f;
constexpr int ENERGY_PER_ITEM = 2;

/// A thick divider stands between rows of different groups.
enum class Group { BonusCard, Energy, GateKey, Gift, Refund };

Group groupOf(RequestType type) {
    switch (type) {
    case SentBonusCard:
    case AskBonusCard:
        return Group::BonusCard;
    case AskEnergy:
    case SentEnergy:
        return Group::Energy;
    case AskGateKey:
    case SentGateKey:
        return Group::GateKey;
    case SentRefundHc:
        return Group::Refund;
    // Types without a case count as gifts, so they show the game's picture and, once accepted, go
    // to the gift manager.
    default:
        return Group::Gift;
    }
}

bool isFromTheGame(RequestType type) {
    return groupOf(type) == Group::Gift || groupOf(type) == Group::Refund;
}

std::vector<EntryData> makeEntries(Request::Records requests) {
    // Stable, so requests the sorter ranks equal keep the order in which they came.
    std::ranges::stable_sort(requests,
                             RequestSorter(RequestSorter::Order::Descending,
                                           {SentGiftHc, SentGiftSc, SentGiftEnergy, SentGiftWeapon, SentGiftShield,
                                            SentGiftMagic, SentGiftBonusCard, SentRefundHc, AskEnergy, AskGateKey}));
    const std::vector<FBBasicUserData> friends = ZVSocial::getInstance()->getAppFriends();
    std::vector<EntryData> entries;
    for (const RequestData& request : requests) {
        const auto sender = std::ranges::find(friends, request.facebookId, &FBBasicUserData::id);
        if (sender != friends.end()) {
            entries.push_back({sender->name, sender->pictureUrl, request});
        } else {
            // Without a matching app friend the name depends on the type, and the empty address
            // makes pictureFor keep its initial picture.
            entries.push_back({isFromTheGame(request.type) ? "Zavrelik" : ZVApp::stringForKey("message_default_friend"),
                               "", request});
        }
    }
    return entries;
}

ZVSprite* pictureFor(const EntryData& entry) {
    ZVSprite* picture =
        ZVSprite::create(isFromTheGame(entry.request.type) ? "textures/hero_icon.png" : SocialArt::DEFAULT_PORTRAIT);
    if (picture && !entry.pictureUrl.empty()) {
        picture->loadTextureFromURLAsync(entry.pictureUrl, true);
    }
    return picture;
}

float frameHeight(const char* name) {
    // The frame must already be in the cache, since the result of the lookup is used directly.
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(name)->getRect().size.height;
}

} // namespace

void MessagesPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_checkAllText->setString(ZVApp::stringForKey("btn_check_all"));
    m_header->setString(ZVApp::stringForKey("messages_header"));
    m_emptyMessage->setString(ZVApp::stringForKey("messages_empty"));
    m_checkIcon->setVisible(false);
    prepareControls(m_acceptButton, "btn_accept", CLOSE_PADDING, CLOSE_PADDING);
    m_edgeFade = m_listFoot;
}

void MessagesPopup::loadData(bool) {
    Request request;
    const std::vector<EntryData> entries = makeEntries(request.getActiveRequests());
    // For the next opening.
    request.updateActiveRequestsAsync();

    matchRowCount(entries.size(), &MessageEntry::createCCB);
    // layOut uses one divider for each row, the last included, so this comes before it.
    matchDividerCount();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        static_cast<MessageEntry*>(m_rows[i].get())
            ->setData(entries[i].name, entries[i].request, pictureFor(entries[i]));
    }
    layOut(entries);
    const bool empty = m_rows.empty();
    m_emptyMessage->setVisible(empty);
    checkAll(!empty);
    // With nothing to accept, the close button is all there is to press.
    for (Node* control : std::initializer_list<Node*>{m_acceptButton, m_checkAllButton, m_checkAllText}) {
        control->setVisible(!empty);
    }
    if (empty) {
        closeUpAround(m_panel, m_well, m_emptyMessage);
    }
}

void MessagesPopup::layOut(const std::vector<EntryData>& entries) {
    const auto endsGroup = [&entries](std::size_t i) {
        // The last row has no successor and ends no group. For a gift, a gift and an energy item,
        // only i = 1 is true.
        return i + 1 < entries.size() && groupOf(entries[i].request.type) != groupOf(entries[i + 1].request.type);
    };
    Size list(rowSize().width, 0);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        list.height += rowSize().height + frameHeight(DOTTED_DIVIDER) + (endsGroup(i) ? frameHeight(THICK_DIVIDER) : 0);
    }
    // Starts at the top edge and works down: what stack returns is the starting height for the
    // next piece.
    float top = list.height;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_dividers[i]->setSpriteFrame(endsGroup(i) ? THICK_DIVIDER : DOTTED_DIVIDER);
        top = stack(m_rows[i], top);
        top = stack(m_dividers[i], top);
    }
    showList(list);
}

void MessagesPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Only the check-all branch enables the buttons again; accepting and closing leave them off,
    // so a second press can't accept twice.
    setEnabled(false);
    if (sender == m_acceptButton) {
        RUReredManager::getInstance()->play("se_decide");
        accept();
        doCallback();
    } else if (sender == m_checkAllButton) {
        toggleCheckAll();
        setEnabled(true);
    } else if (sender == m_closeButton) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback();
    }
}

void MessagesPopup::accept() {
    Request::Ids ids;
    Request::Records cards;
    int energyItems = 0;
    for (CheckRow* row : m_rows) {
        if (!row->isChecked()) {
            continue;
        }
        const RequestData request = static_cast<MessageEntry*>(row)->getRequest();
        ids.push_back(request.requestId);
        if (request.type == SentEnergy) {
            ++energyItems;
        } else if (groupOf(request.type) == Group::Gift) {
            ZVApp::getGiftManager()->processGift(request);
        }
        // A bonus card goes through processGift like other gifts and is also copied here. Only the
        // copy changes type; the request itself remains a gift.
        if (request.type == SentGiftBonusCard) {
            cards.emplace_back(request).type = SentBonusCard;
        }
        if (isFromTheGame(request.type)) {
            std::printf("Accepted message %s\n", request.requestId.c_str());
        }
    }
    // With nothing checked, no request is fulfilled and neither energy nor the counter changes.
    if (ids.empty()) {
        return;
    }

    Request().fulfillAsync(ids);
    // A gifted card comes back under the same id, so this must follow its removal.
    if (!cards.empty()) {
        Request::insertBonusCardDataToCache(cards);
    }
    // Added in one call: three energy items give 2 * 3 = 6. SentGiftEnergy isn't counted here, as
    // it went to processGift.
    ZVApp::playerData()->addEnergyCount(ENERGY_PER_ITEM * energyItems);
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD(); hud && hud->getMapUI()) {
        // The size is cast before it is negated because it is unsigned: 3 accepted messages must
        // give -3, not a huge number.
        hud->getMapUI()->updateMessageCounterWithLocalChange(-static_cast<int>(ids.size()));
    }
}
