#pragma once

#include "engine/io/Value.h"

#include <string>

/// A record that is read from an enciphered content file, or kept in the save file under its save key.
class ZVLoadableData {
public:
    ZVLoadableData() = default;
    ZVLoadableData(const ZVLoadableData&) = default;
    ZVLoadableData(ZVLoadableData&&) = default;
    ZVLoadableData& operator=(const ZVLoadableData&) = default;
    ZVLoadableData& operator=(ZVLoadableData&&) = default;
    virtual ~ZVLoadableData() = default;

    virtual engine::Value exportData();
    virtual bool importData(const engine::Value& value);
    /// Empty for a record that is not part of the save file.
    virtual std::string getSaveKey() const;
    virtual void wipeData();

    /// Unless forced, the path asked for last time is not read again and the result is false.
    bool importDataFromPath(const std::string& path, bool force = false);
    bool reloadData();
    const std::string& getResourcePath() const { return m_resourcePath; }

protected:
    void forgetResourcePath() { m_resourcePath.clear(); }

private:
    std::string m_resourcePath;
};
