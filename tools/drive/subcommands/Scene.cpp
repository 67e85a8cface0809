/*
 * Draws a single scene file on a plain backdrop without booting the game, then saves the picture
 * and prints what is wrong with its texts. The session opens first, then the search paths are set,
 * the atlases loaded and the scene read, since each step may need the one before. Text findings
 * are only printed and do not change the result; a scene that cannot be read or a timeline it
 * lacks throws a Failure.
 */
#include "drive/Output.h"
#include "drive/Session.h"
#include "drive/Subcommand.h"
#include "drive/TextCover.h"
#include "drive/TextFit.h"
#include "engine/Engine.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/StandardLoaders.h"
#include "shell/scenes/ZVLoaderLibrary.h"

#include <CLI/CLI.hpp>

#include <filesystem>

using namespace engine;

namespace drive {
namespace {

constexpr Color4B BACKDROP(0x2a, 0x24, 0x3c, OPAQUE);

struct SceneOptions {
    std::string file;
    std::string picture;
    std::string timeline;
    std::vector<std::string> sheets;
    double seconds = 1;
    bool printTree = false;
};

/// The game's own folders, in the packaged content and in every bundle.
void setSearchPaths() {
    auto* files = FileUtils::getInstance();
    std::vector<std::filesystem::path> roots = {files->getAssetRoot()};
    // Takes the error if there is no bundles folder: the loop then runs zero times instead of
    // throwing, and only the packaged content is searched.
    std::error_code noBundles;
    for (const auto& bundle : std::filesystem::directory_iterator(roots.front() / "../bundles", noBundles))
        roots.push_back(bundle.path());
    for (const auto& root : roots) {
        for (const char* folder : {"", "textures", "ui", "ui/ccbi/Resources", "fonts", "cutscenes"})
            files->addSearchPath(root / folder);
    }
}

Node* readScene(const std::string& file, Size screen) {
    ZVLoaderLibrary* loaders = ZVLoaderLibrary::newDefaultNodeLoaderLibrary();
    loaders->registerWidgetLoaders();
    loaders->setFallbackLoader(autoreleased<NodeLoader>());
    // A file that exists from the working folder is made absolute, so that it is the one read. Any
    // other name is passed on as it is, to be found through the search paths.
    const std::string path = std::filesystem::exists(file) ? std::filesystem::absolute(file).string() : file;
    Node* root = SceneReader(loaders).readNodeGraphFromFile(path, nullptr, screen);
    if (!root)
        throw Failure("cannot read the scene " + file);
    return root;
}

/// A popup or a row is laid out around its own origin, and its owner would put it in place.
void centreUnlessPlaced(Node& root, Size screen) {
    // Only a root at exactly zero counts as unplaced. On a screen of 1000 by 600, a box centred on
    // (50, 20) moves the root to (450, 280), which puts the box's centre at (500, 300).
    if (root.getPosition() == Vec2::ZERO)
        root.setPosition(screen / 2 - Size(root.getBoundingBox().getCenter()));
}

void playTimeline(Node& root, const std::string& name) {
    // The cast gives null if the root carries no animation manager, so a scene without timelines
    // fails with the same message as a wrong name.
    auto* animations = dynamic_cast<AnimationManager*>(root.getUserObject());
    if (!animations || !animations->hasSequence(name))
        throw Failure("the scene has no timeline " + name);
    animations->runAnimationsForSequenceNamed(name);
}

bool drawScene(const SceneOptions& scene, SessionOptions options) {
    // What is missing is easier to find with the picture at hand.
    options.failOnMissing = false;
    Session session(options);
    setSearchPaths();
    // Loaded before the scene is read, so that its frames are already in the cache when nodes ask
    // for them by name.
    for (const std::string& sheet : scene.sheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");

    const Size screen = Director::getInstance()->getWinSize();
    Node* root = readScene(scene.file, screen);
    centreUnlessPlaced(*root, screen);
    auto* stage = Scene::create();
    stage->addChild(LayerColor::create(BACKDROP));
    stage->addChild(root);
    Director::getInstance()->runWithScene(stage);
    if (!scene.timeline.empty())
        playTimeline(*root, scene.timeline);
    // The timeline has been started by now, so this also sets how far into it the picture is
    // taken.
    session.wait(scene.seconds);

    session.shot(scene.picture);
    if (scene.printTree)
        printLine(session.tree());
    for (const std::string& misfit : findMisfitText())
        printLine(misfit);
    for (const CoveredText& overlap : findCoveredText())
        printLine("overlap: " + overlap.describe());
    for (const CoveredText& cut : findCutText())
        printLine("cut word: " + cut.describe());
    return true;
}

Subcommand::Action setUp(CLI::App& parser) {
    auto scene = std::make_shared<SceneOptions>();
    parser.add_option("FILE", scene->file, "The compiled scene, such as SettingPopup.ccbi")->required();
    parser.add_option("PICTURE", scene->picture, "The PNG file to write")->required();
    parser.add_option("--timeline", scene->timeline, "A timeline to play");
    parser.add_option("--wait", scene->seconds, "Seconds to play before the picture (default: 1)");
    // Takes one atlas each time the option is given. Otherwise a list option would also swallow
    // the FILE and PICTURE that follow it.
    parser.add_option("--sheet", scene->sheets, "An atlas to load first, for skinned frames")->allow_extra_args(false);
    parser.add_flag("--tree", scene->printTree, "Print the nodes too");
    return [scene](const SessionOptions& options) { return drawScene(*scene, options); };
}

const Registered<Subcommand> scene({"scene", "Draw one scene file without the game", setUp});

} // namespace
} // namespace drive
