// Plays the campaign from the landing page to the ending, and prints how each zone went.

#include "data/PlayerData.h"
#include "data/RewardRecordData.h"
#include "data/content/ZVLookup.h"
#include "drive/Output.h"
#include "drive/Subcommand.h"
#include "drive/campaign/CampaignPlayer.h"
#include "map/zone/ZoneWorld.h"
#include "server/Achievement.h"
#include "shell/ZVApp.h"
#include "social/AchievementId.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

namespace drive {
namespace {

// Both ends count, hence the 1: a campaign from zone 3 to zone 5 would have three zones.
constexpr int ZONE_COUNT = LAST_CAMPAIGN_ZONE - FIRST_CAMPAIGN_ZONE + 1;
constexpr double SECONDS_FOR_THE_HUD = 1;

struct CampaignOptions {
    int lastZone = LAST_CAMPAIGN_ZONE;
    // Empty when no folder was given, and then no zone is pictured and nothing waits for it.
    std::filesystem::path pictures;
};

/// The achievements that the server holds as unlocked, and the names of those it does not.
std::string achievementLine() {
    std::vector<std::string> unlocked;
    for (const ServerAPI::Achievement::Item& item : ServerAPI::Achievement().getAll()) {
        if (item.complete)
            unlocked.push_back(item.id);
    }
    std::string missing;
    int earned = 0;
    // Goes through the known names, so an unlocked id outside ACHIEVEMENT_NAMES is not counted.
    // The first missing name brings the heading and later ones a comma: "; not earned: A, B". With
    // none missing, the line ends after the total.
    for (const char* name : ACHIEVEMENT_NAMES) {
        if (std::ranges::find(unlocked, name) != unlocked.end())
            ++earned;
        else
            missing += (missing.empty() ? "; not earned: " : ", ") + std::string(name);
    }
    return "achievements: " + std::to_string(earned) + " of " + std::to_string(ACHIEVEMENT_COUNT) + missing;
}

/// How many of the golden creatures, which flee after the first round, were beaten all the same.
std::string goldenLine() {
    const RewardRecordData& record = *ZVApp::playerData()->getRewardRecordData();
    const engine::ValueVector& ids = ZVApp::getInfoForKey(ZVLookup::SUB_GOLD_FARMERS_KEY).asValueVector();
    const auto beaten =
        std::ranges::count_if(ids, [&record](const engine::Value& id) { return record.hasNPCId(id.asString()); });
    return "golden creatures beaten: " + std::to_string(beaten) + " of " + std::to_string(ids.size());
}

// Needs the session still open, for both the picture and the node tree. The seed in the file name
// keeps runs with different seeds apart.
void reportFailure(Session& game, const Failure& failure) {
    const std::string name = "zavrelik-campaign-" + std::to_string(game.options().seed) + ".png";
    const std::string picture = std::filesystem::temp_directory_path() / name;
    game.shot(picture);
    printLine(game.tree() + failure.what() + " (" + picture + ')');
}

// Answers false if a Failure ends the play. The summary is printed either way, so a campaign that
// got stuck still tells how far it came. A Failure from boot is thrown outside the try and goes on
// to the caller.
bool playCampaign(const CampaignOptions& campaign, const SessionOptions& options) {
    Session game(options);
    const auto takePicture = [&](int zone) {
        if (campaign.pictures.empty())
            return;
        create_directories(campaign.pictures);
        game.wait(SECONDS_FOR_THE_HUD);
        game.shot(campaign.pictures / ("zone" + std::to_string(zone) + ".png"));
    };
    // The second callback holds a reference to the player that is only now being built, so it must
    // not be called before the constructor is done.
    CampaignPlayer player(game, {takePicture, [&player](int zone) { printLine(player.log().row(zone)); }});
    printLine(CampaignLog::heading());
    game.boot();
    bool finished = true;
    try {
        player.playThrough(campaign.lastZone);
    } catch (const Failure& failure) {
        reportFailure(game, failure);
        finished = false;
    }
    for (const std::string& line : player.log().worlds())
        printLine(line);
    // Zone ids need not start at 1. If the first were 11, a highest completed zone of 13 would
    // give 3. A profile below the first zone would go negative, so it is held at 0.
    const int cleared = std::max(0, ZVApp::playerData()->getHighestZoneCompleted() - FIRST_CAMPAIGN_ZONE + 1);
    printLine(goldenLine());
    printLine(achievementLine());
    printLine("zones cleared: " + std::to_string(cleared) + " of " + std::to_string(ZONE_COUNT));
    return finished;
}

Subcommand::Action setUp(CLI::App& parser) {
    // Shared, because the parser fills these fields after setUp has returned and the action reads
    // them later still.
    auto campaign = std::make_shared<CampaignOptions>();
    parser.add_option("--until", campaign->lastZone, "Stop once the zone of this id is cleared")
        ->check(CLI::Range(FIRST_CAMPAIGN_ZONE, LAST_CAMPAIGN_ZONE));
    parser.add_option("--shots", campaign->pictures, "Folder for a screenshot of each zone after the tutorial")
        ->type_name("DIR");
    return [campaign](const SessionOptions& options) { return playCampaign(*campaign, options); };
}

const Registered<Subcommand> campaign({"campaign", "Let a bot play the campaign", setUp});

} // namespace
} // namespace drive
