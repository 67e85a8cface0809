/*
 * Builds the scrolling list of status effects. createCCB loads the scene and calls loadData, which
 * reads the listed effects, sorts them, stacks one row for each and then sets up scrolling. The
 * effects stay in m_effects because the rows keep plain pointers to them.
 */
#include "battleui/tray/EffectsPopup.h"

#include "data/content/ZVLookup.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"

#include <algorithm>
#include <utility>

using namespace engine;

bool EffectsSorter::operator()(const StatusEffect* a, const StatusEffect* b) const {
    const auto rank = [](char letter) {
        // False sorts before true, so "AB" comes before "A1". The signed cast makes bytes above
        // 127 negative on every platform, which puts them ahead of plain letters.
        return std::pair(letter >= '0' && letter <= '9', static_cast<signed char>(letter));
    };
    return std::ranges::lexicographical_compare(a->getName(), b->getName(), {}, rank, rank);
}

EffectsPopup* EffectsPopup::createCCB() {
    auto* popup = loadScene<EffectsPopup, EffectLine>("EffectsPopup.ccbi");
    if (popup) {
        popup->loadData();
    }
    return popup;
}

void EffectsPopup::readEffects() {
    for (const auto& [id, value] : ZVApp::getManifest(ZVLookup::Type::Effects)) {
        const ValueMap& entry = value.asValueMap();
        if (!entry.getBool(ZVLookup::SUB_LISTED_KEY)) {
            continue;
        }
        auto effect = StatusEffect::parse(ZVLookup::EFFECTS_PATH + entry.getString(ZVLookup::SUB_FILE_KEY));
        if (effect && effect->getId() != StatusEffectId::Farm) {
            m_effects.push_back(std::move(effect));
        }
    }
    // Stable, so effects with equal names keep the manifest's order.
    std::ranges::stable_sort(m_effects, EffectsSorter(), [](const auto& effect) { return effect.get(); });
}

void EffectsPopup::loadData() {
    // An existing scroll view means the list is already filled; a second pass would add the rows
    // twice.
    if (!m_contentFrame || m_scrollView) {
        return;
    }
    m_header->setString(ZVApp::stringForKey("status_effects_popup_header"));
    readEffects();
    m_viewSize = m_contentFrame->getContentSize();
    for (const auto& effect : m_effects) {
        auto* row = loadScene<EffectLine>("EffectLine.ccbi");
        const Size size = row->getContentSize();
        // Heights count upwards, so the first row gets the highest place. Three rows of 40 have
        // their tops at 120, 80 and 40, and their centres at 100, 60 and 20. This relies on rows
        // of equal height.
        const float top = size.height * static_cast<float>(m_effects.size() - m_rows.size());
        row->setPosition(m_viewSize.width / 2, top - size.height / 2);
        row->setData(effect.get());
        m_contentFrame->addChild(row);
        m_rows.emplace_back(row);
        m_scrolledSize = {size.width, m_scrolledSize.height + size.height};
    }
    initScrollView();
    refreshEdgeFade();
}

void EffectsPopup::virtualScrollViewDidScroll(VirtualScrollView* view) {
    ScrollableContentViewer::virtualScrollViewDidScroll(view);
    refreshEdgeFade();
}

void EffectsPopup::refreshEdgeFade() {
    if (m_scrollView && m_edgeFade) {
        // The list's foot stands below the window's while there is more to scroll to.
        m_edgeFade->setVisible(m_scrollView->getContentOffset().y < -1);
    }
}
