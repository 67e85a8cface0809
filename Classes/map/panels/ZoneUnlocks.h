#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "map/panels/ZonePanel.h"

class TutorialText;

/// The last panel after a zone: what it has unlocked in the shop, and the spells and items that were won in it.
class ZoneUnlocks : public ZonePanel {
public:
    static constexpr const char* TRANSITION_IN = "ZoneUnlocks_transitionIn";
    static constexpr const char* TRANSITION_OUT = "ZoneUnlocks_transitionOut";

    static ZoneUnlocks* create();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Shows the tiles, and waits for one press of either button.
    void start();
    void doOpen() override;

    std::function<void()> shopCallback;
    std::function<void()> closeCallback;

private:
    void showTiles();
    /// One row of tiles moves to the middle of the room for two.
    void centreSingleRow(std::size_t shown);
    /// With one row of tiles the panel loses the second row's room, so that no empty band parts the tiles from the
    /// footer and the button; with no tile checked it loses the footer's line as well, the footer being hidden; and
    /// without the shop's button, that button's room.
    void fitToRows(std::size_t shown, bool checked, bool shopOffered);
    /// How far down what moves with the panel's top reaches: the rest moves with its foot.
    enum class Upper { Headings, Tiles, Footer };
    /// Shortens the panel by both amounts, bringing what stands above down and what stands below up.
    void closeUp(float fromTop, float fromFoot, Upper upper);
    /// The lessons at the end of the first zones point at the close button, the shop's button being disabled.
    static bool leadsToClose();
    /// A row that is not full stands in the middle of its room, as a full one does.
    void centreRowsAcross(std::size_t shown);
    void guideToShop();
    void guideToClose();
    void showTutorialArrow(engine::Sprite* arrow, const engine::Vec2& anchor, const engine::Vec2& position);
    void closePressed();
    void shopPressed();

    bool m_awaitingChoice = false;
    engine::Handle<engine::Sprite> m_tutorialArrow;
    engine::Handle<TutorialText> m_tutorialText;

    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<ZVControlButton> m_shopButton{this, "m_shopButton"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_subHeader{this, "m_subHeader"};
    GenericCCBData<engine::Label> m_footer{this, "m_footer"};
    GenericCCBData<engine::Node> m_panel{this, "m_panel"};
    bool m_fitted = false;
    std::vector<GenericCCBData<engine::Node>> m_spots = numberedMembers<engine::Node>("m_itemSpot", 0, 5);
};
