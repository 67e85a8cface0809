/*
 * Answers setting lookups from a map in memory and copies each change of it to a file. Reads and
 * changes alike start with open(), which takes the mutex and reloads the map when the writable
 * path has moved, and they hold the returned lock until they finish. Changes then pass through
 * save(), which writes the whole map and notes in m_unsaved whether that failed.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/io/FileUtils.h"

namespace engine {

KeyValueStore* KeyValueStore::getInstance() {
    // Never destroyed: detached threads may still use it while the process exits.
    static auto* const instance = new KeyValueStore;
    return instance;
}

bool KeyValueStore::contains(std::string_view key) {
    const auto lock = open();
    return m_entries.contains(key);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) {
    const auto lock = open();
    return m_entries.getBool(key, fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) {
    const auto lock = open();
    return m_entries.getInt(key, fallback);
}

double KeyValueStore::getDouble(std::string_view key, double fallback) {
    const auto lock = open();
    return m_entries.getDouble(key, fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) {
    const auto lock = open();
    return m_entries.getString(key, fallback);
}

void KeyValueStore::set(const std::string& key, Value value) {
    const auto lock = open();
    // After a failed write even an equal value goes through, so setting it again retries the file.
    if (m_unsaved || m_entries.get(key) != value) {
        m_entries[key] = std::move(value);
        save();
    }
}

void KeyValueStore::remove(const std::string& key) {
    const auto lock = open();
    if (m_entries.erase(key) > 0) {
        save();
    }
}

bool KeyValueStore::flush() {
    const auto lock = open();
    if (m_unsaved) {
        save();
    }
    return !m_unsaved;
}

std::unique_lock<std::mutex> KeyValueStore::open() {
    std::unique_lock lock(m_mutex);
    const std::string folder = FileUtils::getInstance()->getWritablePath();
    if (!folder.empty() && m_path != folder + fileName) {
        // The flag spoke of the former file, so it is cleared with the reload.
        m_path = folder + fileName;
        m_entries = FileUtils::getInstance()->getValueMapFromFile(m_path);
        m_unsaved = false;
    }
    // Moves the lock to the caller, so the mutex stays held.
    return lock;
}

void KeyValueStore::save() {
    m_unsaved = !FileUtils::getInstance()->writeToFile(m_entries, m_path);
}

} // namespace engine
