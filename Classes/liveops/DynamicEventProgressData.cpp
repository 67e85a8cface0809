/*
 * Keeps the chosen mode, wave and cleared nodes next to a lasting progress number per mode, and
 * packs all of it into one comma-separated string. A mode has to be chosen before a wave, and a
 * wave before a node is accepted. Choosing a mode or wave anew drops what was chosen beneath it,
 * while the modes' progress stays.
 */
#include "liveops/DynamicEventProgressData.h"

#include "shell/util/Utils.h"

#include <sstream>

namespace {

int toInt(const std::string& text) {
    return static_cast<int>(Utils::stoll(text));
}

} // namespace

// Mode 0 at wave 2, with progress 2 and nodes 1 and 3 cleared, gives "0,2,0:2|,1|3|" after the
// label and its comma. importData relies on this order of the five parts.
engine::Value DynamicEventProgressData::exportData() {
    std::ostringstream text;
    text << m_label << ',' << m_currentMode << ',' << m_currentWave << ',';
    for (const auto& [mode, progress] : m_modeProgress)
        text << mode << ':' << progress << '|';
    text << ',';
    for (const int node : m_clearedNodes)
        text << node << '|';
    return text.str();
}

bool DynamicEventProgressData::importData(const engine::Value& value) {
    // Wiped before the check, so a value that is not a string leaves no progress behind.
    wipeData(true);
    if (!value.isString())
        return false;

    std::string mode, wave, progressList, nodeList;
    Utils::stripComponents(value.asString(), ',', {&m_label, &mode, &wave, &progressList, &nodeList});
    m_currentMode = toInt(mode);
    m_currentWave = toInt(wave);
    for (const std::string& entry : Utils::stripComponents(progressList, '|')) {
        std::string entryMode, progress;
        Utils::stripComponents(entry, ':', {&entryMode, &progress});
        if (!entryMode.empty() && !progress.empty())
            m_modeProgress.emplace(toInt(entryMode), toInt(progress));
    }
    for (const std::string& node : Utils::stripComponents(nodeList, '|'))
        m_clearedNodes.insert(toInt(node));
    return true;
}

void DynamicEventProgressData::wipeData(bool all) {
    m_label.clear();
    m_currentMode = NONE;
    m_currentWave = NONE;
    m_clearedNodes.clear();
    if (all)
        m_modeProgress.clear();
}

bool DynamicEventProgressData::setCurrentMode(int mode, bool force) {
    if (mode != NONE && mode == m_currentMode && !force) {
        m_currentMode = NONE;
        return false;
    }
    wipeData(false);
    m_currentMode = mode;
    // emplace keeps an existing entry, so returning to a mode resumes its progress and only a new
    // mode starts at 0.
    m_modeProgress.emplace(mode, 0);
    return true;
}

bool DynamicEventProgressData::setCurrentWave(int wave, bool force) {
    const bool chosenAgain = wave != NONE && wave == m_currentWave && !force;
    // hasMode() must come first, since operator[] would add an entry for an unknown mode. With
    // progress 2, waves 0 and 1 are refused as already played, which also drops the current
    // choice.
    if (!hasMode() || chosenAgain || wave < m_modeProgress[m_currentMode]) {
        m_currentWave = NONE;
        return false;
    }
    m_currentWave = wave;
    m_clearedNodes.clear();
    return true;
}

bool DynamicEventProgressData::setClearedNode(int node) {
    if (!hasMode() || m_currentWave == NONE)
        return false;
    m_clearedNodes.insert(node);
    return true;
}

// Only the next wave moves the progress: at 2, completing wave 2 gives 3 and completing wave 1
// changes nothing. True means that a mode is chosen, not that the progress moved.
bool DynamicEventProgressData::completeWave(int wave) {
    if (!hasMode())
        return false;
    if (int& progress = m_modeProgress[m_currentMode]; progress == wave)
        ++progress;
    return true;
}

bool DynamicEventProgressData::isWaveUnlocked(int wave) const {
    // hasMode() has confirmed the entry, so at() cannot throw. Progress 2 unlocks waves 0 to 2.
    return hasMode() && wave <= m_modeProgress.at(m_currentMode);
}
