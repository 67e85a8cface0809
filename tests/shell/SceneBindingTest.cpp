/*
 * Checks how loading a scene file fills the GenericCCBData fields of the node class that the file
 * names, and how the frames named in a scene reach its sprites and buttons. showPanel stores two
 * scene files that match the declarations of BoundPanel and BoundRow only in part, then loads the
 * outer one, which pulls in the row file twice. The tests read the bound fields, the log of
 * presses and m_misses, which names the required members that found no node. Taps reach the
 * buttons only because the fixture first runs the stage's scene and turns the event dispatcher on.
 */
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "tests/engine/WidgetStage.h"
#include "tests/support/SceneBytes.h"

using namespace engine;

// Uses the member name m_icon1, as BoundPanel does, to show that a nested file's member goes to
// the nested root.
struct BoundRow : Node, GenericCCB {
    GenericCCBData<Node> icon{this, "m_icon1"};
};

struct BoundPanel : Node, GenericCCB {
    BoundPanel() { addSelector("tabPressed", &BoundPanel::tabPressed); }
    // The sender is compared with the bound field, so "close;" also proves that `close` holds the
    // very button that was tapped.
    void buttonPressed(Ref* sender, ControlEvent) override { presses += sender == close ? "close;" : "other;"; }
    void tabPressed(Ref*, ControlEvent) { presses += "tab;"; }

    std::string presses;
    GenericCCBData<ZVControlButton> close{this, "m_close"};
    // The scene has one m_close node and the field declared first takes it. This one stays empty,
    // yet is not reported as a miss.
    GenericCCBData<ZVControlButton> closeAgain{this, "m_close"};
    GenericCCBData<ZVControlButton> tab{this, "m_tab"};
    // The scene's m_icon2 is a plain Node, not a Label, so the field stays empty and counts as
    // missing.
    GenericCCBData<Label> wrongKind{this, "m_icon2"};
    GenericCCBData<Node> ribbon{this, "m_ribbon", OPTIONAL_MEMBER};
    // Stands for m_row1 to m_row3. The scene has the first two, so rows[1] is m_row2 and m_row3 is
    // reported.
    std::vector<GenericCCBData<BoundRow>> rows = numberedMembers<BoundRow>("m_row", 1, 3);
    GenericCCBData<Node> icon{this, "m_icon1", OPTIONAL_MEMBER};
};

namespace {

class SceneBinding : public WidgetStage {
protected:
    SceneBinding() {
        // Loading asks for the screen manager, which starts by running its own scene with input off.
        ZVApp::layerManager();
        Director::getInstance()->runWithScene(m_scene);
        Node::getEventDispatcher()->setEnabled(true);
        m_misses.clear();
    }

    BoundPanel* showPanel() {
        put("BoundRow.ccbi",
            compileScene(R"({"root": {"class": "BoundRow", "children": [{"class": "Node", "member": "m_icon1"}]}})"));
        put("BoundPanel.ccbi", compileScene(R"({"root": {"class": "BoundPanel", "children": [
            {"class": "ZVControlButton", "member": "m_close", "selectors": [{"name": "buttonPressed"}],
             "properties": {"preferredSize": [50, 50], "position": [100, 100]}},
            {"class": "ZVControlButton", "member": "m_tab", "selectors": [{"name": "tabPressed"}],
             "properties": {"preferredSize": [50, 50], "position": [200, 100]}},
            {"class": "Node", "member": "m_icon2"},
            {"class": "SceneFile", "member": "m_row1", "properties": {"file": "BoundRow.ccbi"}},
            {"class": "SceneFile", "member": "m_row2", "properties": {"file": "BoundRow.ccbi"}}]}})"));
        return show(loadScene<BoundPanel, BoundRow>("BoundPanel.ccbi"));
    }
};

} // namespace

TEST_F(SceneBinding, BindsDeclaredMembersAndReportsTheRequiredOnesThatAreLacking) {
    const BoundPanel* panel = showPanel();
    EXPECT_TRUE(panel->close);
    EXPECT_FALSE(panel->closeAgain);
    EXPECT_FALSE(panel->wrongKind);
    EXPECT_FALSE(panel->icon);
    EXPECT_EQ(panel->rows[1]->icon->getParent(), panel->rows[1].get());
    EXPECT_EQ(m_misses, (std::vector<std::string>{"BoundPanel.ccbi: m_icon2", "BoundPanel.ccbi: m_row3"}));
}

TEST_F(SceneBinding, RoutesSelectorsAndUnlocksEachButtonToWhatItWas) {
    BoundPanel* panel = showPanel();
    const auto tapBoth = [&] {
        tap({100, 100});
        tap({200, 100});
        // Hands back the log and empties it, so each call reports its own two taps alone.
        return std::exchange(panel->presses, {});
    };
    EXPECT_EQ(tapBoth(), "close;tab;");
    // Set before the lock, so that unlocking has a state to restore: `tab` goes on ignoring
    // touches and `close` alone answers afterwards.
    panel->tab->setIgnoringTouches(true);
    panel->getButtons().lock();
    EXPECT_EQ(tapBoth(), "");
    panel->getButtons().unlock();
    EXPECT_EQ(tapBoth(), "close;");
}

TEST_F(SceneBinding, SkinnedAndEditorFramesFollowTheirRules) {
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("white.png"), "skin.png");
    put("Skins.ccbi", compileScene(R"({"root": {"class": "Node", "children": [
        {"class": "SkinnedSprite", "properties": {"displayFrame": ["never-loaded.plist", "skin.png"]}},
        {"class": "SkinnedSprite", "properties": {"displayFrame": ["ccbResources/ccbDefaultImages.plist", "skin.png"]}},
        {"class": "SkinnedZVControlButton", "properties": {"title|1": "Hi", "titleTTF|1": "Helvetica",
         "backgroundSpriteFrame|1": ["a.plist", "skin.png"], "backgroundSpriteFrame|2": ["a.plist", "skin.png"]}}]}})"));
    const auto nodes = loadScene<Node>("Skins.ccbi")->getChildren();
    // The frame is found by its name although its plist was never loaded. The same name under the
    // editor's default images gives no frame, hence the zero size below.
    EXPECT_EQ(nodes.at(0)->getContentSize(), Size(64, 64));
    EXPECT_EQ(nodes.at(1)->getContentSize(), Size::ZERO);
    const auto* button = static_cast<ZVControlButton*>(nodes.at(2));
    EXPECT_EQ(button->getContentSize(), Size(64, 64));
    EXPECT_FALSE(button->getScale9SpriteForState(ControlState::Highlighted));
    EXPECT_EQ(button->getTitleForState(), "");
    EXPECT_TRUE(m_misses.empty());
}
