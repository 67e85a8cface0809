/*
 * Compiles scene descriptions from JSON, loads them through SceneReader and compares the calls
 * that reach a custom root node. Panel stands in for such a root: each hook adds a line to one
 * shared log, so the order across nested files can be checked as a whole. The tests on timelines
 * let the panel act as the AnimationManager's delegate and restart or remove things from inside
 * its callbacks. The last tests cover damaged files and the easing curves.
 */
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/TimelineEase.h"
#include "tests/engine/WidgetStage.h"
#include "tests/support/SceneBytes.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

/// A custom root that writes down what the reader does to it.
struct Panel : Node, SelectorResolver, MemberAssigner, NodeLoaderListener, AnimationManagerDelegate {
    // Shared by all panels and kept between tests, so the Scenes constructor clears it.
    static inline Log log;
    /// Runs inside the next loaded hook.
    static inline std::function<void()> whenLoaded;
    std::function<void()> afterTimeline;

    MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return {}; }
    std::function<void(Node*)> onResolveCCBCCCallFuncSelector(Ref*, const std::string&) override { return {}; }
    ControlHandler onResolveCCBCCControlSelector(Ref*, const std::string& name) override {
        return [this, name](Ref*, ControlEvent event) { write(name + std::to_string(static_cast<int>(event))); };
    }
    bool onAssignCCBMemberVariable(Ref*, const std::string& member, Node* node) override {
        return write(member + '=' + node->getName());
    }
    bool onAssignCCBCustomProperty(Ref*, const std::string& name, const Value& value) override {
        return write(name + ':' + value.asString());
    }
    void onNodeLoaded(Node*, NodeLoader*) override {
        // A parent at this point would mean the hook came after the panel had been attached; the
        // expected logs contain only the plain form.
        write(getParent() ? "loaded late" : "loaded");
        // The hook is emptied before it is called, so a load started inside it does not set it off
        // again.
        if (const auto next = std::exchange(whenLoaded, {})) {
            next();
        }
    }
    void completedAnimationSequenceNamed(const std::string& name) override {
        write(name);
        // Moved into a local first: the callback may remove this panel, and with it the member,
        // while it is still running.
        if (const auto next = std::exchange(afterTimeline, {})) {
            next();
        }
    }
    bool write(const std::string& entry) {
        log.push_back(getName() + ' ' + entry);
        // Returning true tells the reader that the member or property has been taken.
        return true;
    }
};

struct PanelLoader : NodeLoader {
    Node* createNode() override { return createObject<Panel>(); }
};

class Scenes : public WidgetStage {
protected:
    Scenes() { Panel::log.clear(); }

    // Gives null if the file cannot be read. The root must be of class "Panel" for the cast to
    // hold. Each call overwrites "main.ccbi", and percentages at the root refer to the 640 x 960
    // passed here.
    Panel* load(const std::string& json) {
        put("main.ccbi", compileScene(json));
        auto* library = autoreleased<NodeLoaderLibrary>();
        library->registerDefaultNodeLoaders();
        library->registerNodeLoader("Panel", autoreleased<PanelLoader>());
        return static_cast<Panel*>(SceneReader(library).readNodeGraphFromFile("main.ccbi", nullptr, {640, 960}));
    }
};

const std::string ANIMATED = R"({"autoplay": "idle",
    "timelines": [{"name": "idle", "duration": 0.1}, {"name": "in", "duration": 1}, {"name": "out", "duration": 0}],
    "root": {"class": "Panel", "properties": {"name": "p", "visible": false, "position": [5, 5]}, "tracks": {
        "in": {"position": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": ["50%", 0]}],
               "opacity": [{"time": 0, "value": 0, "ease": "backOut"}, {"time": 0.6, "value": 255}]},
        "out": {"scale": [{"time": 0, "value": 2}]}}}})";

} // namespace

TEST_F(Scenes, BindToTheNearestCustomRoot) {
    put("row.ccbi", compileScene(R"({"root": {"class": "Panel", "properties": {"name": "row"}, "children": [
        {"class": "Node", "member": "icon", "properties": {"name": "inner"}}]}})"));
    put("plain.ccbi", compileScene(R"({"root": {"class": "Node", "children": [
        {"class": "ControlButton", "selectors": [{"name": "pressed", "events": 33}],
         "properties": {"preferredSize": [50, 50], "backgroundSpriteFrame|1": ["", "white.png"]}}]}})"));
    Panel* panel = load(R"({"root": {"class": "Panel", "properties": {"name": "top", "contentSize": [200, 100]},
        "children": [
            {"class": "SceneFile", "member": "first", "custom": {"mode": 2},
             "properties": {"file": "row.ccbi", "position": ["50%", "100%-20"]}},
            {"class": "SceneFile", "properties": {"file": "plain.ccbi"}},
            {"class": "Node", "member": "icon", "properties": {"name": "outer"}}]}})");
    ASSERT_TRUE(panel);
    // The row belongs to a panel of its own, which receives "icon=inner". The root of "plain.ccbi"
    // is an ordinary Node, so its button reports to the panel above. Events 33 is 32 + 1, hence
    // two lines for one tap.
    show(panel, {100, 100});
    tap({100, 100});
    EXPECT_EQ(Panel::log, (Log{"row icon=inner", "row mode:2", "top first=row", "row loaded", "top icon=outer",
                               "top loaded", "top pressed1", "top pressed32"}));
    // 50% of 200 is 100, and 100%-20 of 100 is 80.
    EXPECT_EQ(panel->getChildByName("row")->getPosition(), Vec2(100, 80));
    EXPECT_EQ(panel->getChildByName("row")->getMemberName(), "first");
}

TEST_F(Scenes, ALoadedHookMayLoadAnotherSceneInTheMiddleOfALoad) {
    put("row.ccbi", compileScene(R"({"root": {"class": "Panel", "properties": {"name": "row"}}})"));
    // Runs when the row is loaded, halfway through the outer file, and replaces "main.ccbi"
    // meanwhile. The outer load must still bind "own" to "top" afterwards.
    Panel::whenLoaded = [this] {
        load(R"({"root": {"class": "Panel", "properties": {"name": "other"}, "children": [
            {"class": "Node", "member": "icon", "properties": {"name": "its"}}]}})");
    };
    load(R"({"root": {"class": "Panel", "properties": {"name": "top"}, "children": [
        {"class": "SceneFile", "properties": {"file": "row.ccbi"}},
        {"class": "Node", "member": "icon", "properties": {"name": "own"}}]}})");
    EXPECT_EQ(Panel::log, (Log{"row loaded", "other icon=its", "other loaded", "top icon=own", "top loaded"}));
}

TEST_F(Scenes, TimelinesReportEachRunOnceAndNoneForLoading) {
    Panel* panel = load(ANIMATED);
    auto* animations = static_cast<AnimationManager*>(panel->getUserObject());
    animations->setDelegate(panel);
    m_scene->addChild(panel);
    // Long enough for the autoplayed "idle" of 0.1 seconds to end; the log below has no line for
    // it.
    play(0.5f);

    animations->runAnimationsForSequenceNamed("in");
    panel->afterTimeline = [&] { animations->runAnimationsForSequenceNamed("out"); };
    // The first key applies as soon as the timeline starts, before any frame has run.
    EXPECT_EQ(panel->getOpacity(), 0);
    play(0.5f);
    // Half way to 50% of 640, so 320 / 2 = 160. The opacity is at 0.5 of its 0.6 seconds, where
    // backOut is past its target, so 255 also shows that the value is held to its range.
    EXPECT_NEAR(panel->getPositionX(), 160, 0.1f);
    EXPECT_EQ(panel->getOpacity(), 255);
    play(2);
    EXPECT_EQ(Panel::log, (Log{"p loaded", "p in", "p out"}));
    EXPECT_EQ(panel->getScale(), 2);
    // "out" has no position track, so the position returns to the one given in the properties
    // instead of staying where "in" left it.
    EXPECT_EQ(panel->getPosition(), Vec2(5, 5));
}

TEST_F(Scenes, ATimelineOutlivesItsDelegateAndMayEndItsScene) {
    const WeakHandle<Panel> panel = show(load(ANIMATED));
    auto* animations = static_cast<AnimationManager*>(panel->getUserObject());
    // Nothing else holds this delegate, so it is gone before "in" ends, and no line for "in"
    // appears in the log.
    animations->setDelegate(createObject<Panel>());
    animations->runAnimationsForSequenceNamed("in");
    play(2);
    animations->setDelegate(panel);
    // Removes the only strong hold on the panel from within its own callback, while the manager is
    // still reporting.
    panel->afterTimeline = [&] { panel->removeFromParent(); };
    animations->runAnimationsForSequenceNamed("out");
    play(0.1f);
    EXPECT_EQ(Panel::log, (Log{"p loaded", "p out"}));
    EXPECT_FALSE(panel);
}

TEST_F(Scenes, BadFilesGiveNull) {
    const std::string bytes = compileScene(ANIMATED);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Every cut from zero bytes up to one byte short of the whole must be refused.
        ASSERT_TRUE(SceneData::decode(bytes.substr(0, length)).isNull()) << length;
    }
    EXPECT_TRUE(SceneData::decode("ZVS1A\xff\xff\xff\xffT").isNull());
    EXPECT_FALSE(load(R"({"root": {"class": "Panel", "children": [{"class": "Unknown"}]}})"));
    // load() stores this as "main.ccbi", so the file includes itself and would nest without end if
    // it were followed.
    EXPECT_FALSE(load(R"({"root": {"class": "Panel", "children": [
        {"class": "SceneFile", "properties": {"file": "main.ccbi"}}]}})"));
}

TEST(TimelineEase, EveryCurveRunsFromZeroToOne) {
    for (const std::string family : {"sine", "expo", "back", "bounce", "elastic"}) {
        for (const char* mode : {"In", "Out", "InOut"}) {
            const auto ease = timelineEase(family + mode, 2);
            // The tolerance allows for exponential curves that start or end at 2^-10, about 0.001,
            // instead of exactly 0 or 1.
            EXPECT_NEAR(ease(0), 0, 0.002f) << family << mode;
            EXPECT_NEAR(ease(1), 1, 0.002f) << family << mode;
        }
    }
    EXPECT_FALSE(timelineEase("sideways", 2));
}
