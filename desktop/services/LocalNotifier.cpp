#include "desktop/Host.h"
#include "desktop/Records.h"
#include "java/Bridge.h"
#include "system/Clock.h"

#include <cstdlib>
#include <map>

namespace desktop {
namespace {

constexpr const char* BRIDGE = "jp/dravik/zvkrealm/LocalNotifier";

/// Keeps the game's reminders in notifications.json and hands each to the desktop when it falls due.
class LocalNotifier : public Service {
public:
    explicit LocalNotifier(Host& host) : m_host(host), m_path(host.dataFolder() + "notifications.json") {
        load();
        java::defineMethod(BRIDGE, "pushWait", [this](std::int32_t id, std::int32_t delay, const std::string& text) {
            m_reminders[id] = {sys::Clock::unixSeconds() + delay, text};
            save();
        });
        java::defineMethod(BRIDGE, "pushRemove", [this](std::int32_t id) {
            if (m_reminders.erase(id) > 0)
                save();
        });
        java::defineMethod(BRIDGE, "pushRemoveAll", [this] {
            m_reminders.clear();
            save();
        });
        java::defineMethod(BRIDGE, "isScheduled", [this](std::int32_t id) { return m_reminders.contains(id); });
    }

    void update() override { showDue(); }
    void idle() override { showDue(); }

private:
    struct Reminder {
        std::int64_t due = 0;
        std::string text;
    };

    void showDue() {
        const auto now = sys::Clock::unixSeconds();
        const auto shown = std::erase_if(m_reminders, [&](const auto& entry) {
            const bool isDue = entry.second.due <= now;
            if (isDue)
                m_host.outside().notify(entry.second.text);
            return isDue;
        });
        if (shown > 0)
            save();
    }

    /// Those that fell due while the game was closed are dropped: the player is back already.
    void load() {
        const Json::Value record = records::read(m_path);
        for (const std::string& id : record.getMemberNames()) {
            const Json::Value& entry = record[id];
            const bool isSound = entry.isObject() && entry["due"].isInt64() && entry["text"].isString();
            if (isSound && entry["due"].asInt64() > sys::Clock::unixSeconds())
                m_reminders[std::atoi(id.c_str())] = {entry["due"].asInt64(), entry["text"].asString()};
        }
    }

    void save() const {
        Json::Value record(Json::objectValue);
        for (const auto& [id, reminder] : m_reminders) {
            Json::Value& entry = record[std::to_string(id)];
            entry["due"] = Json::Int64(reminder.due);
            entry["text"] = reminder.text;
        }
        records::write(m_path, record);
    }

    Host& m_host;
    std::string m_path;
    std::map<int, Reminder> m_reminders;
};

const ServiceRegistration<LocalNotifier> registration;

} // namespace
} // namespace desktop
