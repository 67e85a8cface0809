/*
 * Supplies neutral defaults for records that neither export nor import, and loads records from
 * content files through the virtual importData.
 */
#include "data/content/ZVLoadableData.h"

#include "data/content/ContentFile.h"

using namespace engine;

Value ZVLoadableData::exportData() {
    return {};
}

bool ZVLoadableData::importData(const Value& /*value*/) {
    return false;
}

std::string ZVLoadableData::getSaveKey() const {
    return {};
}

void ZVLoadableData::wipeData() {
    forgetResourcePath();
}

bool ZVLoadableData::importDataFromPath(const std::string& path, bool force) {
    if (!force && (path.empty() || path == m_resourcePath)) {
        return false;
    }
    // The path is stored before the read, so a load that fails also counts as asked for, and only
    // a forced call tries it again.
    m_resourcePath = path;
    ValueMap map = readContentFile(path);
    return !map.empty() && importData(Value(std::move(map)));
}

bool ZVLoadableData::reloadData() {
    return m_resourcePath.empty() || importDataFromPath(m_resourcePath, true);
}
