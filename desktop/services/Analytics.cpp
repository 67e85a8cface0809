/*
 * Records the analytics events that the game reports through the Java bridge. Each becomes a line
 * of JSON in m_lines, which holds the whole text of the events file and starts with what the file
 * already held. update(), at most once a second, and enteredBackground(), at once, call on the
 * game's buffered events and then write the text if it has changed. A second file answers the
 * game's questions about its installation.
 */
#include "desktop/Host.h"
#include "desktop/Records.h"
#include "java/Bridge.h"
#include "shell/Exports.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "system/Report.h"

namespace desktop {
namespace {

constexpr const char* BRIDGE = "jp/dravik/zvkrealm/KontagentBridge";
constexpr std::size_t LARGEST_FILE = 256 * 1024;
constexpr std::chrono::seconds WRITE_INTERVAL(1);

/// Keeps the newest analytics events in analytics.jsonl, one JSON object a line. Nothing leaves the machine.
class Analytics : public Service {
public:
    explicit Analytics(Host& host)
        : m_host(host), m_path(host.dataFolder() + "analytics.jsonl"),
          m_installPath(host.dataFolder() + "installation.json"), m_lines(sys::Files::read(m_path).value_or("")) {
        defineEvents();
        defineInstallation();
    }

    ~Analytics() override { write(); }

    void update() override {
        if (sys::Clock::monotonic() >= m_nextWrite)
            collectAndWrite();
    }

    void enteredBackground() override { collectAndWrite(); }

private:
    void defineEvents() {
        using Text = const std::string&;
        java::defineMethod(BRIDGE, "customEvent", [this](Text name) { return record(name, Json::objectValue); });
        java::defineMethod(BRIDGE, "customEvent",
                           [this](Text name, Text level, Text value, Text st1, Text st2, Text st3, Text data) {
                               Json::Value event;
                               event["level"] = level;
                               event["value"] = value;
                               event["st1"] = st1;
                               event["st2"] = st2;
                               event["st3"] = st3;
                               event["data"] = data;
                               return record(name, event);
                           });
        java::defineMethod(BRIDGE, "revenueEvent", [this](std::int32_t amount) {
            Json::Value event;
            event["amount"] = amount;
            return record("revenue", event);
        });
    }

    void defineInstallation() {
        java::defineMethod(BRIDGE, "getKontagentId", [this] { return records::lastingId(m_installPath); });
        java::defineMethod(BRIDGE, "isFirstAppOpen",
                           [this] { return !records::read(m_installPath).isMember("installed"); });
        java::defineMethod(BRIDGE, "setAppInstalled", [this] {
            // Reads the file before adding the mark, because getKontagentId keeps its id at the
            // same path.
            Json::Value installation = records::read(m_installPath);
            installation["installed"] = true;
            records::write(m_installPath, installation);
        });
    }

    // Takes the event by value, to add the name and time to its own copy. It only changes memory;
    // write() does the rest.
    bool record(const std::string& name, Json::Value event) {
        event["name"] = name;
        event["time"] = Json::Int64(sys::Clock::unixSeconds());
        m_lines += records::toText(event) + '\n';
        m_changed = true;
        return true;
    }

    void collectAndWrite() {
        m_nextWrite = sys::Clock::monotonic() + WRITE_INTERVAL;
        // Comes before write(), so that events recorded during the call go out in the same write.
        // The game's code is not called until the host has launched it.
        if (m_host.isLaunched())
            Java_jp_dravik_zvkrealm_KontagentBridge_sendBufferedEvents(nullptr, nullptr);
        write();
    }

    void write() {
        // The flag is cleared before writing, so a failure warns once and not every second while
        // no new event arrives.
        if (!std::exchange(m_changed, false))
            return;
        // Cuts the oldest events at the end of a line, so that no half object remains. With
        // 262,244 bytes the search starts at 100; a newline at 150 removes 151 bytes and leaves
        // 262,093.
        if (m_lines.size() > LARGEST_FILE)
            m_lines.erase(0, m_lines.find('\n', m_lines.size() - LARGEST_FILE) + 1);
        if (!sys::Files::write(m_path, m_lines))
            sys::Report::warning("cannot write " + m_path);
    }

    Host& m_host;
    std::string m_path;
    std::string m_installPath;
    std::string m_lines;
    bool m_changed = false;
    sys::Clock::Duration m_nextWrite{};
};

const ServiceRegistration<Analytics> registration;

} // namespace
} // namespace desktop
