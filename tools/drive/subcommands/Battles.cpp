// Plays many seeded battles, each in a game of its own, to find the ones that stall.

#include "battle/BattleManager.h"
#include "battle/combatant/BattleStats.h"
#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Output.h"
#include "drive/Processes.h"
#include "drive/Profiles.h"
#include "drive/Subcommand.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

namespace drive {
namespace {

namespace fs = std::filesystem;
using Random = std::mt19937;
/// What a battle has met, as lines of the form "kind: name".
using Facts = std::set<std::string>;

constexpr int GEMS_FOR_REVIVES = 1000;
constexpr int PATIENCE = 40;
constexpr double WHIM = 0.2;
constexpr int FRAMES_BETWEEN_PICTURES = 1800;
// Written by play and looked up again in playBattles' tally, so both must use this one text.
constexpr const char* WON = "outcome: won";

struct BattlesOptions {
    int count = 20;
    unsigned jobs = 0;
    bool coverage = false;
};

// The list must not be empty, as its size is the divisor. The element is returned by value, so a
// temporary list will do.
template <class List>
auto anyOf(const List& list, Random& random) {
    return list[random() % std::size(list)];
}

std::vector<std::string> monsterIds() {
    std::vector<std::string> ids = contentIds("characters");
    std::erase_if(ids, [](const std::string& id) {
        return !id.starts_with("mob_") && !id.starts_with("boss_") && !id.starts_with("golden_");
    });
    return ids;
}

/// One of the few items whose measure comes closest to the wanted one.
template <class Item, class Measure>
std::string itemNear(const std::string& kind, int wanted, Measure measure, Random& random) {
    // Ranks by distance from the wanted measure: for 100, an item of 105 (distance 5) comes before
    // one of 90 (distance 10). Equal distances are ordered by id, which keeps the draw the same
    // for a seed whatever order the ids are listed in. At least one item must load, or there is
    // nothing to draw from.
    constexpr std::size_t CHOICES = 6;
    std::vector<std::pair<int, std::string>> ranked;
    for (const std::string& id : contentIds(kind)) {
        Item item;
        if (std::isupper(id.front()) && item.importDataFromPath(contentPath(kind, id)))
            ranked.emplace_back(std::abs(measure(item) - wanted), id);
    }
    std::ranges::sort(ranked);
    ranked.resize(std::min(CHOICES, ranked.size()));
    return anyOf(ranked, random).second;
}

// The one yardstick for the strength of weapons, the monster's and the player's alike.
int flushDamage(const WeaponData& weapon) {
    return weapon.getDamageForHand(PokerHand::Flush);
}

std::vector<std::string> anySpells(Random& random) {
    std::vector<std::string> spells = contentIds("spells");
    // Shuffling the whole list and keeping its front gives different spells for the slots, without
    // drawing one twice.
    std::ranges::shuffle(spells, random);
    spells.resize(SPELL_SLOT_COUNT);
    return spells;
}

/// Consecutive seeds go through all the monsters, each against gear of about its strength.
Match matchFor(std::uint64_t seed, Random& random) {
    using Mechanic = BattleSettings::MechanicsType;
    using Direction = BattleSettings::MechanicsBehavior;
    const std::vector<std::string> monsters = monsterIds();
    Match match;
    // With 50 monsters, seed 53 meets the one at index 3. Every later choice is drawn from the
    // generator in a fixed order, so adding or moving a draw changes the battles that known seeds
    // stand for.
    match.monster = monsters[seed % monsters.size()];
    const CharacterData monster(contentPath("characters", match.monster));
    const int strength = flushDamage(*monster.getWeaponData());
    // A monster with 300 health whose flush deals 60 meets a weapon of about 60, a shield of about
    // 30 and a bag of about 240.
    match.weapon = itemNear<WeaponData>("weapons", monster.getMaxHealth() / 5, flushDamage, random);
    match.shield = itemNear<ShieldData>("shields", strength / 2, std::mem_fn(&ShieldData::getCapacity), random);
    match.bag = itemNear<BagData>("bags", strength * 4, std::mem_fn(&BagData::getCapacity), random);
    match.spells = anySpells(random);
    if (random() % 2)
        match.monsterSpells = anySpells(random);
    match.bonusCards = static_cast<int>(random() % 3);
    match.world = anyOf(Settings::UI_SKIN_SUBSTRINGS, random);
    // About one battle in three is a tower battle with a board mechanic; the others keep what
    // Match starts with.
    if (random() % 3 == 0) {
        match.type = Battle::Type::Tower;
        match.mechanic = anyOf(std::array{Mechanic::Shift, Mechanic::Transform}, random);
        match.direction = anyOf(std::array{Direction::Down, Direction::Up, Direction::Random}, random);
    }
    return match;
}

// Notes what one side shows at this moment. It is called again and again during a battle, and the
// set drops what it already holds.
void observe(const BattlePlayer& side, Facts& facts) {
    const CharacterData& character = *side.getCharacterData();
    for (const SpellMode slot : SPELL_MODES) {
        if (const Spell* spell = character.getActiveSpellForMode(slot); spell && spell->isUsed())
            facts.insert((side.isNPC() ? "monster's spell: " : "player's spell: ") + spell->getSpellId());
    }
    if (const AbilityData* ability = character.getAbilityData())
        facts.insert("ability: " + ability->getName(AbilityData::DEFAULT_LANG_KEY));
    const BattleStats* stats = side.getStats();
    for (const auto category : {BattleStats::Category::EffectsDealt, BattleStats::Category::EffectsTaken}) {
        const BattleStats::Records* records = stats ? stats->getRecordForKey(category) : nullptr;
        // Missing stats or records count as an empty list. The cast holds only for categories
        // whose records are EffectsStatData, so a category of another kind can't simply be added
        // to the loop.
        for (const auto& record : records ? *records : BattleStats::Records()) {
            const StatusEffectId effect = static_cast<const EffectsStatData&>(*record).effect;
            facts.insert("effect: " + std::string(nameForValue(STATUS_EFFECT_NAMES, effect)));
        }
    }
}

// Plays the battle that the session's seed stands for. The seed feeds this generator too, so gear,
// settings and the bot's habits come out the same on a replay.
Facts play(Session& game) {
    const std::uint64_t seed = game.options().seed;
    Random random(seed);
    game.boot();
    Settings::setParticlesEnabled(random() % 4 != 0);
    ZVApp::playerData()->addHardCurrency(GEMS_FOR_REVIVES);
    const Match match = matchFor(seed, random);
    startBattle(game, match);

    Facts facts = {Settings::particlesEnabled() ? "particles: on" : "particles: off"};
    if (match.mechanic != BattleSettings::MechanicsType::None) {
        // The enum values serve as indexes here, so both arrays must follow the order of their
        // enumerations; Shift with Up gives "board: shift up".
        facts.insert(std::string("board: ") + std::array{"", "shift ", "transform "}[static_cast<int>(match.mechanic)] +
                     std::array{"down", "up", "random"}[static_cast<int>(match.direction)]);
    }
    Tactics tactics;
    tactics.revives = static_cast<int>(random() % 2);
    // One battle in ten has a patience of 2 instead of 40, and half of them have no whim, so that
    // the bots don't all play alike.
    tactics.patience = random() % 10 == 0 ? 2 : PATIENCE;
    tactics.whim = random() % 2 ? WHIM : 0;
    // The bot is built from the tactics, while their watcher needs the bot. It is therefore
    // declared empty first and captured by reference; the watcher may run only once emplace has
    // built it.
    std::optional<BattleBot> bot;
    tactics.watcher = [&, frame = 0]() mutable {
        if (++frame % Session::FRAMES_PER_SECOND == 0) {
            observe(bot->self(), facts);
            observe(bot->opponent(), facts);
        }
        // Particles are only simulated when they are drawn.
        if (frame % FRAMES_BETWEEN_PICTURES == 0)
            game.picture();
    };
    const BattleBot::Outcome outcome = bot.emplace(game, tactics).fight();
    game.untilScreenSettles();
    facts.insert(std::array{WON, "outcome: lost", "outcome: forfeited"}[static_cast<int>(outcome)]);
    return facts;
}

// Returns true when the battle came to an end, whoever won, and false when it failed. The copied
// folder gives each battle the same starting profile and keeps games that run side by side out of
// each other's files. It is declared before the session and so outlives it.
bool playInCopy(SessionOptions options, const fs::path& factsFile) {
    const ScratchFolder copy;
    fs::copy(options.dataFolder, copy.path(), fs::copy_options::recursive);
    options.dataFolder = copy.path();
    Session game(options);
    try {
        std::ofstream file(factsFile);
        // The battle is over before the first line is written, so a failed one leaves an empty
        // file and adds nothing to the tally.
        for (const std::string& fact : play(game))
            file << fact << '\n';
        return true;
    } catch (const Failure& failure) {
        const std::string seed = std::to_string(options.seed);
        const std::string picture = fs::temp_directory_path() / ("zavrelik-battle-" + seed + ".png");
        game.shot(picture);
        printLine("seed " + seed + ": " + failure.what() + " (" + picture + ')');
        return false;
    }
}

bool playBattles(const BattlesOptions& battles, SessionOptions options) {
    const ScratchFolder profile;
    const ScratchFolder results;
    // Replaces any profile and data folder given on the command line. The profile is prepared once
    // here and then only copied.
    options.profile = Profile::Late;
    options.dataFolder = profile.path();
    prepareProfile(options);

    const std::uint64_t firstSeed = options.seed;
    std::vector<Job> jobs;
    // Each job captures its own copy of the options with the seed of that moment: from seed 5,
    // three battles get 5, 6 and 7. The battles run in other processes, so their facts come back
    // through files named by index.
    for (int index = 0; index < battles.count; ++index, ++options.seed)
        jobs.push_back([options, file = results.path() + std::to_string(index)] { return playInCopy(options, file); });
    const std::vector<bool> ended = runInOwnProcesses(jobs, battles.jobs);

    std::map<std::string, int> tally;
    for (int index = 0; index < battles.count; ++index) {
        // The loop above has moved options.seed on, so the seed is worked out from the first one:
        // index 2 after seed 5 gives 7.
        if (!ended[index])
            printLine("to replay a failure: --seed " + std::to_string(firstSeed + index) + " battles --count 1");
        std::ifstream file(results.path() + std::to_string(index));
        // A battle lists a fact once at most, so the tally counts battles, not occurrences.
        for (std::string fact; std::getline(file, fact);)
            ++tally[fact];
    }
    if (battles.coverage) {
        for (const auto& [fact, count] : tally)
            printLine(fact + " (" + std::to_string(count) + ')');
    }
    const auto stalled = std::ranges::count(ended, false);
    printLine(std::to_string(battles.count) + " battles, " + std::to_string(tally[WON]) + " won, " +
              std::to_string(stalled) + " stalled");
    return stalled == 0;
}

Subcommand::Action setUp(CLI::App& parser) {
    // Parsing writes to these options after setUp has returned. The returned action shares their
    // ownership and keeps them alive until it runs.
    auto battles = std::make_shared<BattlesOptions>();
    parser.add_option("--count", battles->count, "How many; each takes the next seed")->check(CLI::PositiveNumber);
    parser.add_option("-j,--jobs", battles->jobs, "How many games run at once (default: one for each core)");
    parser.add_flag("--coverage", battles->coverage, "List the spells, effects, abilities and mechanics that were met");
    return [battles](const SessionOptions& options) { return playBattles(*battles, options); };
}

const Registered<Subcommand> battles({"battles", "Let a bot play whole battles", setUp});

} // namespace
} // namespace drive
