/*
 * Fills up to three rows of a scene with star goals, each with a name, a description and an empty
 * or full star. The static setData does the work for any Layout; the member version passes the
 * page's own one, with a header for the player's zone. With validation on, it also records the
 * goals that were met, stores a state for each goal shown, and returns the new stars, still
 * transparent. Each call first empties the player's states from the last game.
 */
#include "map/panels/StarsContent.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVPrint.h"
#include "social/SocialServices.h"

using namespace engine;

namespace {

constexpr int ROW_COUNT = 3;
constexpr int NEW_STAR_Z = 100;
constexpr const char* EMPTY_STAR = "textures/star_lg_empty.png";
constexpr const char* FULL_STAR = "textures/star_lg_full.png";

void showText(Label* label, const std::string& text, bool completed, float width) {
    if (!label) {
        return;
    }
    label->setString(text);
    label->setLetterColor(completed ? StarsContent::COMPLETED_COLOR : Color3B::BLACK);
    label->setWidth(width);
    label->setVisible(true);
}

void showGoal(const StarsContent::Layout::Row& row, const StarData& goal, bool completed) {
    const float width = row.frame->getContentSize().width;
    showText(row.name, goal.getName(), completed, width);
    showText(row.description, goal.getDescription(), completed, width);
    // This also removes a new star left from an earlier call, so addNewStar has to run after
    // showGoal.
    row.starHolder->removeAllChildren();
    row.starHolder->setCascadeColorEnabled(true);
    row.starHolder->addChild(Sprite::create(completed ? FULL_STAR : EMPTY_STAR));
}

/// A panel is used again for other zones, which may have fewer goals.
void clearRow(const StarsContent::Layout::Row& row) {
    showText(row.name, {}, false, 0);
    showText(row.description, {}, false, 0);
    row.starHolder->removeAllChildren();
}

StarsContent::DataClump addNewStar(const StarsContent::Layout::Row& row) {
    Sprite* star = Sprite::create(FULL_STAR);
    // Lies unseen over the empty star that showGoal has just put there. The holder owns it, and
    // the next setData call for this row removes it, so the returned pointer is not to be kept
    // beyond that.
    star->setOpacity(0);
    row.starHolder->addChild(star, NEW_STAR_Z);
    return {star, row.name, row.description};
}

} // namespace

StarsContent::Layout::Layout(GenericCCB* owner, const std::string& headerMember) : header(owner, headerMember) {
    for (int row = 0; row < ROW_COUNT; ++row) {
        const std::string number = std::to_string(row);
        rows.push_back({{owner, "m_goalName" + number},
                        {owner, "m_goalInfo" + number},
                        {owner, "m_goalNode" + number},
                        {owner, "m_starNode" + number}});
    }
}

void StarsContent::setData(const std::vector<StarData>& goals) {
    const std::string& zoneName = ZVApp::playerData()->getZoneData()->getZoneName();
    const std::string format = ZVApp::stringForKey("status_stars_header_format");
    setData(goals, ZVPrint::stringWithFormat(format.c_str(), zoneName.c_str()), m_layout, false);
}

std::vector<StarsContent::DataClump> StarsContent::setData(std::vector<StarData> goals, const std::string& header,
                                                           const Layout& layout, bool validate) {
    PlayerData* player = ZVApp::playerData();
    if (layout.header) {
        layout.header->setString(header);
    }
    player->setStarsFromLastGame({});

    std::vector<DataClump> metNow;
    std::vector<int> states;
    bool recordedAny = false;
    // The rows set the limit: a fourth goal would be neither shown nor tested.
    for (std::size_t index = 0; index < layout.rows.size(); ++index) {
        const Layout::Row& row = layout.rows[index];
        if (index >= goals.size()) {
            clearRow(row);
            continue;
        }
        StarData& goal = goals[index];
        // Read before validate, so a goal met just now is still drawn with an empty star and black
        // texts.
        const bool wasCompleted = goal.getCompleted();
        const bool met = validate && goal.validate(player->getAggregateBattleStats());
        if (met) {
            // The |= makes the call for each goal that was met; a short-circuiting || would leave
            // out the rest once one had been recorded.
            recordedAny |= player->addCompletedStarId(goal.getId());
        }
        showGoal(row, goal, wasCompleted);
        if (met && !wasCompleted) {
            metNow.push_back(addNewStar(row));
        }
        // A cleared row adds no state. Goals that were done before, met now and missed give {2, 1,
        // 0}.
        states.push_back(wasCompleted ? CompletedBefore : met ? MetNow : NotCompleted);
    }

    if (recordedAny) {
        SocialServices::getInstance()->updateStars(false);
    }
    if (validate) {
        player->setStarsFromLastGame(states);
    }
    return metNow;
}

std::map<std::string, Node*> StarsContent::getNodeMap() const {
    std::map<std::string, Node*> nodes{{"contentArea", m_contentArea}};
    for (std::size_t index = 0; index < m_layout.rows.size(); ++index) {
        nodes["goalNode" + std::to_string(index)] = m_layout.rows[index].frame;
        nodes["starNode" + std::to_string(index)] = m_layout.rows[index].starHolder;
    }
    return nodes;
}
