/*
 * Makes a line for each listed spell and stacks the lines in a scroll view. createCCB loads the
 * scene and then calls loadData, which creates the lines and sums their heights first. The lines
 * are placed after that, since positions count down from the total height.
 */
#include "menus/MagicPopup.h"

#include "data/content/MagicSpellCache.h"
#include "menus/MagicLine.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"

#include <algorithm>

using namespace engine;

namespace {

struct SimpleMagicSpellData {
    std::string name;
    std::string spriteFrameName;
    std::string description;
};

std::vector<SimpleMagicSpellData> listedSpellsByName() {
    std::vector<SimpleMagicSpellData> spells;
    for (const auto& [id, spell] : MagicSpellCache::getInstance()->getLookup()) {
        if (spell.listed) {
            spells.push_back({spell.name, spell.spriteFrameName, spell.description});
        }
    }
    std::ranges::sort(spells, {}, &SimpleMagicSpellData::name);
    return spells;
}

} // namespace

MagicPopup* MagicPopup::createCCB() {
    auto* popup = loadScene<MagicPopup>("MagicPopup.ccbi");
    if (popup) {
        popup->loadData();
    }
    return popup;
}

void MagicPopup::loadData() {
    // An existing scroll view ends the call before a second set of lines is added.
    if (!m_contentFrame || m_scrollView) {
        return;
    }
    m_header->setString(ZVApp::stringForKey("status_magic_popup_header"));
    m_viewSize = m_contentFrame->getContentSize();
    m_scrolledSize = Size::ZERO;

    for (const SimpleMagicSpellData& spell : listedSpellsByName()) {
        if (MagicLine* line = MagicLine::createCCB()) {
            line->setData(spell.name, spell.description, spell.spriteFrameName, false);
            m_contentFrame->addChild(line);
            m_lines.push_back(line);
            m_scrolledSize = {line->getContentSize().width, m_scrolledSize.height + line->getContentSize().height};
        }
    }
    // Y grows upward, so the first line goes highest: two lines of height 100 give a total of 200
    // and positions 150 and 50.
    float top = m_scrolledSize.height;
    for (MagicLine* line : m_lines) {
        line->setPosition(m_viewSize.width / 2, top - line->getContentSize().height / 2);
        top -= line->getContentSize().height;
    }
    initScrollView();
}
