// Behind a popup, the status book, the HUD's lists or a host dialog, the screen stays whole under the shade that dims
// it as one; only where no shade dims it do the words that a cover would cut make way.

#include "shell/popups/CoverClearance.h"
#include "drive/Gallery.h"
#include "drive/TextCover.h"
#include "engine/Engine.h"
#include "shell/popups/LayerBlocker.h"
#include "tests/desktop/EmptyStage.h"

#include <ostream>
#include <string>

using drive::Session;
using namespace engine;

namespace {

constexpr const char* SHOP_BUTTON = "m_shopButton";
constexpr const char* SHOP_CAPTION = "m_shopLabelBM";

struct Behind {
    const char* exhibit;
    int height;
    const char* shown;
};

std::ostream& operator<<(std::ostream& out, const Behind& behind) {
    return out << behind.shown << " in " << behind.exhibit << " at " << behind.height;
}

/// What the last build hid because the cover's frame, ribbon or buttons cut it: the map's shop bag and its caption,
/// the tower's floor list, the settings' close mark beside the achievements, the book's MAGIC under the magic list.
const Behind BEHIND[] = {
    {"settings/main", 853, SHOP_BUTTON},           {"settings/main", 853, SHOP_CAPTION},
    {"packs/not-enough-coins", 853, SHOP_BUTTON},  {"host/list", 853, SHOP_BUTTON},
    {"menus/magic-list", 853, "Storm the Towers"}, {"settings/achievements", 960, "closeBtn"},
    {"menus/magic-list", 960, "m_magicButton"},    {"tower/loot", 853, "Floor 6"},
};

class UnderAShade : public testing::TestWithParam<Behind> {};

} // namespace

TEST_P(UnderAShade, TheScreenBehindStaysWhole) {
    const drive::Exhibit exhibit = drive::exhibitsMatching(GetParam().exhibit).front();
    Session game(drive::optionsFor(exhibit, GetParam().height));
    drive::showExhibit(game, exhibit);
    EXPECT_TRUE(game.sees(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(CoverClearance, UnderAShade, testing::ValuesIn(BEHIND));

namespace {

/// A caption, a popup's shade over it or none, and a panel over its right half, as a popup's frame would stand.
class CoverOverCaption : public EmptyStage, public testing::WithParamInterface<bool> {
protected:
    CoverOverCaption() {
        const Size screen = Director::getInstance()->getWinSize();
        m_caption = desktop::parts::text("Half under the panel", desktop::parts::TextStyle::Body);
        m_caption->setPosition(screen.width / 2, screen.height / 2);
        m_scene->addChild(m_caption);
        if (GetParam())
            m_scene->addChild(LayerBlocker::create(LayerBlocker::SHADE, screen.width, screen.height));
        m_cover = desktop::parts::slice("panel_wood.png", {m_caption->getContentSize().width, 200});
        m_cover->setPosition(m_caption->getBoundingBox().getMaxX(), screen.height / 2);
        m_scene->addChild(m_cover);
    }

    Label* m_caption = nullptr;
    Node* m_cover = nullptr;
    CoverClearance m_clearance;
};

} // namespace

TEST_P(CoverOverCaption, MakesWayOnlyWhereNoShadeDimsTheScreenBehind) {
    const bool shaded = GetParam();
    m_clearance.update({m_scene}, {m_cover});
    EXPECT_EQ(m_caption->isVisible(), shaded);
    EXPECT_TRUE(drive::findCutText().empty());

    m_cover->removeFromParent();
    m_clearance.update({m_scene}, {});
    EXPECT_TRUE(m_caption->isVisible());
}

INSTANTIATE_TEST_SUITE_P(CoverClearance, CoverOverCaption, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& shaded) {
                             return shaded.param ? "Shaded" : "Unshaded";
                         });
