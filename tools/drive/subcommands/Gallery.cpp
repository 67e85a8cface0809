#include "drive/Gallery.h"
#include "drive/ContactSheet.h"
#include "drive/Output.h"
#include "drive/Processes.h"
#include "drive/Subcommand.h"
#include "drive/TextCover.h"
#include "drive/TextFit.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Exhibits whose overlaps are still being mended: their overlaps are reported and do not yet fail the gallery. Take a
/// name out once its screen is clean.
const std::set<std::string> STILL_OVERLAPPING = {};

/// Exhibits whose cut words are still being mended, at these heights (none: at every height), with what cuts them:
/// they are reported and do not yet fail the gallery. Take a name out once its screen is clean.
struct KnownCut {
    std::set<int> heights;
    const char* reason;
};
const std::map<std::string, KnownCut> CUT_WORDS_BEING_MENDED = {};

/// Exhibits that show text under the smallest size, and the smallest they may show: developer sheets that shrink text
/// on purpose, and the settings' about and credits pages, whose 20-point texts stand on a page drawn at 0.96 of the
/// screen's height scale.
const std::map<std::string, float> SMALL_TEXT_ALLOWED = {
    {"shell/bubbles", 0}, {"shell/controls", 0}, {"settings/about", 17}, {"settings/credits", 17}};

float smallestTextOf(const Exhibit& exhibit) {
    const auto allowed = SMALL_TEXT_ALLOWED.find(exhibit.name);
    return allowed == SMALL_TEXT_ALLOWED.end() ? SMALLEST_TEXT_SIZE : allowed->second;
}

/// Null unless the exhibit's cut words at that size are known.
const KnownCut* knownCut(const Exhibit& exhibit, desktop::PixelSize size) {
    const auto known = CUT_WORDS_BEING_MENDED.find(exhibit.name);
    if (known == CUT_WORDS_BEING_MENDED.end() ||
        !(known->second.heights.empty() || known->second.heights.contains(size.height)))
        return nullptr;
    return &known->second;
}

/// The texts that are cut but not already reported as covered, less those that the exhibit means to show so.
std::vector<CoveredText> cutWords(const std::vector<CoveredText>& covered, const Exhibit& exhibit) {
    std::vector<CoveredText> cut = unmeant(findCutText(), exhibit.meantOverlaps);
    std::erase_if(cut, [&covered](const CoveredText& one) {
        return std::ranges::any_of(covered,
                                   [&one](const CoveredText& other) { return other.text.node == one.text.node; });
    });
    return cut;
}

struct GalleryOptions {
    std::string folder;
    std::string pattern;
    unsigned jobs = 0;
};

fs::path pictureOf(const Exhibit& exhibit, const fs::path& folder, desktop::PixelSize size) {
    std::string name = exhibit.name;
    std::ranges::replace(name, '/', '-');
    return folder / size.toString() / (name + ".png");
}

/// The picture is taken after a failure too, since it shows how far the game got.
bool photograph(const Exhibit& exhibit, const fs::path& folder, SessionOptions options) {
    options.profile = exhibit.profile;
    options.dataFolder.clear();
    Session game(options);
    std::vector<std::string> faults;
    std::vector<CoveredText> covered;
    std::vector<CoveredText> cut;
    std::vector<std::string> lone;
    try {
        showExhibit(game, exhibit);
        faults = findMisfitText();
        std::ranges::move(findSmallText(smallestTextOf(exhibit)), std::back_inserter(faults));
        lone = findLoneWords();
        const std::vector<CoveredText> allCovered = findCoveredText();
        cut = cutWords(allCovered, exhibit);
        covered = unmeant(allCovered, exhibit.meantOverlaps);
    } catch (const Failure& failure) {
        faults = {failure.what()};
    }
    game.shot(pictureOf(exhibit, folder, *options.size));
    const std::string where = exhibit.name + " at " + options.size->toString() + ": ";
    for (const std::string& fault : faults)
        printLine(where + fault);
    for (const std::string& text : lone)
        printLine(where + "ends with a word alone (not a fault): " + text);
    const bool overlapsFail = !STILL_OVERLAPPING.contains(exhibit.name);
    for (const CoveredText& overlap : covered)
        printLine(where + (overlapsFail ? "overlap: " : "overlap (still being mended): ") + overlap.describe());
    const KnownCut* known = knownCut(exhibit, *options.size);
    for (const CoveredText& overlap : cut)
        printLine(where + (known ? "cut word (being mended: " + std::string(known->reason) + "): " : "cut word: ") +
                  overlap.describe());
    return faults.empty() && (covered.empty() || !overlapsFail) && (cut.empty() || known);
}

bool writeSheets(const std::vector<Exhibit>& exhibits, const fs::path& folder, desktop::PixelSize size) {
    std::vector<std::string> pictures;
    for (const Exhibit& exhibit : exhibits) {
        if (const fs::path picture = pictureOf(exhibit, folder, size); exists(picture))
            pictures.push_back(picture);
    }
    return !pictures.empty() && runInOwnProcess([&] {
        writeContactSheets(pictures, size, folder / ("sheet-" + size.toString()));
        return true;
    });
}

/// Answers how many went wrong.
int photographAll(const std::vector<Exhibit>& exhibits, const GalleryOptions& gallery, const SessionOptions& options) {
    std::vector<Job> jobs;
    for (const Exhibit& exhibit : exhibits) {
        const fs::path picture = pictureOf(exhibit, gallery.folder, *options.size);
        create_directories(picture.parent_path());
        remove(picture);
        jobs.push_back([&] { return photograph(exhibit, gallery.folder, options); });
    }
    const std::vector<bool> results = runInOwnProcesses(jobs, gallery.jobs);
    for (const Exhibit& exhibit : exhibits) {
        if (!exists(pictureOf(exhibit, gallery.folder, *options.size)))
            printLine(exhibit.name + " at " + options.size->toString() + ": no picture");
    }
    return static_cast<int>(std::ranges::count(results, false));
}

bool makeGallery(const GalleryOptions& gallery, SessionOptions options) {
    const std::vector<Exhibit> exhibits = exhibitsMatching(gallery.pattern);
    const auto sizes = options.size ? std::vector{*options.size}
                                    : std::vector{desktop::DESIGN_SIZE, desktop::TALLEST_SIZE, desktop::SHORTEST_SIZE};
    int faulty = 0;
    bool hasSheets = true;
    for (const desktop::PixelSize size : sizes) {
        options.size = size;
        faulty += photographAll(exhibits, gallery, options);
        hasSheets &= writeSheets(exhibits, gallery.folder, size);
    }
    printLine(std::to_string(exhibits.size() * sizes.size()) + " pictures, " + std::to_string(faulty) + " with faults");
    return faulty == 0 && hasSheets;
}

Subcommand::Action setUp(CLI::App& parser) {
    auto gallery = std::make_shared<GalleryOptions>();
    parser.add_option("DIR", gallery->folder, "Where the pictures and contact sheets go")->required();
    parser.add_option("--only", gallery->pattern, "Only exhibits whose name holds this; * and ? match anything");
    parser.add_option("-j,--jobs", gallery->jobs, "How many games run at once (default: one for each core)");
    return [gallery](const SessionOptions& options) { return makeGallery(*gallery, options); };
}

const Registered<Subcommand> gallery({"gallery", "Take a picture of every screen and popup", setUp});

} // namespace
} // namespace drive
