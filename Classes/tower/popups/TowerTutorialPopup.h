/*
 * Declares a paged tutorial whose whole state is one index into its pages, which only moves
 * forward. Both the press that starts a slide and the callback that ends it read this index to
 * tell whether the next button or the done button belongs on the screen.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Explains the towers on three pages.
class TowerTutorialPopup : public PopupBase {
public:
    static TowerTutorialPopup* createCCB() { return loadPopup<TowerTutorialPopup>("TowerTutorialPopup.ccbi"); }
    TowerTutorialPopup() { m_type = Popup::Type::TowerTutorial; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    // Serves both the list of page nodes and the test for the last page, so the two cannot drift
    // apart.
    static constexpr int PAGE_COUNT = 3;

    // The index counts from 0, so with three pages the last one is 2.
    bool isOnLastPage() const { return m_page == PAGE_COUNT - 1; }
    void moveToNextPage();
    void animDone();

    int m_page = 0;

    /// The scene gives the pages their texts; only the first header is completed here.
    std::vector<GenericCCBData<engine::Node>> m_pages = numberedMembers<engine::Node>("page", 1, PAGE_COUNT, "Node");
    GenericCCBData<engine::Label> m_firstHeader{this, "page1HeaderLabel"};
    GenericCCBData<engine::Node> m_nextNode{this, "nextBtnNode"};
    GenericCCBData<engine::Node> m_doneNode{this, "doneBtnNode"};
    GenericCCBData<ZVControlButton> m_nextButton{this, "nextBtn"};
    GenericCCBData<ZVControlButton> m_doneButton{this, "doneBtn"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};
