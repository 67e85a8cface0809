#pragma once

#include "drive/Gallery.h"
#include "drive/Session.h"
#include "drive/TextCover.h"
#include "tests/support/Ancestry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

/// Under its shade a panel leaves the words of the screen behind it whole or hides them whole: no word outside the
/// panel is cut by what `coversForThePanel` names as its edge. Only on a 640x853 screen may a panel as wide as the
/// screen's at 640x960 run through the map's SHOP caption, which none of that width leaves whole there.
inline void expectNoWordCutBehind(const engine::Node* panel, int height,
                                  const std::function<bool(const drive::CoveredText&)>& coversForThePanel) {
    ASSERT_NE(panel, nullptr);
    for (const drive::CoveredText& cut : drive::findCutText(drive::UnderShade::LookedAt)) {
        const bool shopCaptionAt853 = height == 853 && cut.text.name() == "m_shopLabelBM";
        EXPECT_FALSE(coversForThePanel(cut) && !isWithin(cut.text.node.get(), panel) && !shopCaptionAt853)
            << cut.describe();
    }
}

/// A gallery exhibit, named by the test's first parameter, shown on a 640-wide screen of the second's height.
class ExhibitAtHeight : public testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    int height() const { return std::get<1>(GetParam()); }

    drive::Session& show() {
        const drive::Exhibit exhibit = drive::exhibitsMatching(std::get<0>(GetParam())).front();
        m_game.emplace(drive::optionsFor(exhibit, height()));
        drive::showExhibit(*m_game, exhibit);
        return *m_game;
    }

private:
    std::optional<drive::Session> m_game;
};
