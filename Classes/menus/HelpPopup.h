#pragma once

#include "menus/HelpItem.h"
#include "shell/popups/ScrollableContentViewer.h"

class HelpLine;

/// The help browser: a list of topics, of which one at a time unfolds in place.
class HelpPopup : public ScrollableContentViewer {
public:
    /// Loads the scene and fills it.
    static HelpPopup* createCCB();

    void loadData() override;
    /// Opens that line, or closes it when it is open. Throws std::out_of_range.
    void activateItem(int index);
    /// The same by title; an unknown one does nothing.
    void activateTitle(const std::string& title);
    bool isInView(const engine::Vec2& worldPoint) const;
    void virtualScrollViewDidScroll(VirtualScrollView* view) override;

private:
    struct Entry {
        engine::Handle<HelpLine> line;
        int expandedHeight = 0;
        /// How far the line stands above its place in the closed list.
        int shift = 0;
    };

    void createLines();
    /// Each shown while some of the list lies beyond that edge of the window.
    void refreshEdgeFade();

    std::vector<HelpItem> m_items;
    std::vector<Entry> m_entries;
    int m_openHeight = 0;
    GenericCCBData<engine::Node> m_edgeFade{this, "m_edgeFade"};
    GenericCCBData<engine::Node> m_topFade{this, "m_topFade"};
};
