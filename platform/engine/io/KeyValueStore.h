#pragma once

#include "engine/io/Value.h"

#include <mutex>
#include <string>
#include <string_view>

namespace engine {

/// Small settings that belong to the device, in one file under the writable path. Safe from any thread.
/// A change is written at once, since the game does not always flush and nothing saves at exit.
class KeyValueStore {
public:
    static constexpr const char* fileName = "settings.plist";

    static KeyValueStore* getInstance();

    bool contains(std::string_view key);
    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    double getDouble(std::string_view key, double fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});

    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    /// Tries again to write changes whose write failed. False while some are still unwritten.
    bool flush();

private:
    /// Locks the store and makes sure it holds the file of the present writable path.
    std::unique_lock<std::mutex> open();
    void save();

    std::mutex m_mutex;
    std::string m_path;
    ValueMap m_entries;
    bool m_unsaved = false;
};

} // namespace engine
