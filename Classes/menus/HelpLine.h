/*
 * Declares a list line that owns its touch handling and its view, but leaves the choice of which
 * topic is open to the popup. The popup gives it an item once, then drives it through showPage and
 * the visibility setters. Taps travel the other way, back to the popup by title.
 */
#pragma once

#include "battle/table/PokerHand.h"
#include "engine/input/EventListener.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

#include <map>

class HelpItem;
class HelpPopup;
class HelpSection;

/// One topic in the help's list: a box to tap, and the page that unfolds beneath it.
class HelpLine : public engine::Node, public GenericCCB {
public:
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    /// The popup keeps the item alive.
    void setData(HelpPopup* popup, const HelpItem* item);
    // Adds or removes the touch listener; the look of the line stays the same.
    void setEnabled(const bool& enabled);

    // The page's visibility is the only record of being open, so showPage is what changes it.
    bool isOpen() const { return m_page->isVisible(); }
    /// Stretches the page to that height; 0 hides it.
    void showPage(int height);
    void setDataVisibility(bool show, bool showHands);
    void setDataVisibilityGameMode(bool show);

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMove(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

private:
    bool isOnBox(const engine::Touch* touch) const;

    GenericCCBData<engine::Label> m_title{this, "m_helpTitle"};
    GenericCCBData<engine::Node> m_box{this, "m_helpBox"};
    GenericCCBData<engine::Node> m_arrow{this, "m_helpArrow"};
    GenericCCBData<engine::Node> m_page{this, "m_helptext"};
    GenericCCBData<engine::Node> m_pageBottom{this, "m_helptextBottom"};
    GenericCCBData<engine::Node> m_handTable{this, "m_handnode"};
    GenericCCBData<engine::Node> m_gameModes{this, "m_gmodesnode"};
    GenericCCBData<engine::Node> m_examplePicture{this, "m_img_mode_example"};
    GenericCCBData<engine::Node> m_transformPicture{this, "m_img_mode_transfrom"};
    GenericCCBData<engine::Node> m_shiftPicture{this, "m_img_mode_shift"};
    // Filled in init from a table of hands, unlike the other bindings, which are made with the
    // object.
    std::map<PokerHand, GenericCCBData<engine::Label>> m_handLabels;

    const HelpItem* m_item = nullptr;
    HelpPopup* m_popup = nullptr;
    // In the order of the item's sections; setDataVisibility shows and hides their texts together.
    std::vector<HelpSection*> m_sections;
    // Null while the line is disabled.
    engine::Handle<engine::TouchListener> m_listener;
};
