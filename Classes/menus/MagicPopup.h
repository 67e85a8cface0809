#pragma once

#include "shell/popups/ScrollableContentViewer.h"

class MagicLine;

/// The list of the game's spells, sorted by name.
class MagicPopup : public ScrollableContentViewer {
public:
    /// Loads the scene and fills it.
    static MagicPopup* createCCB();
    /// The list is built once.
    void loadData() override;
    const std::vector<MagicLine*>& getLines() const { return m_lines; }

private:
    std::vector<MagicLine*> m_lines;
};
