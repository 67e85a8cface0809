/*
 * Builds the bytes of a sound table field by field, so that tests can write whole, faulty or cut
 * tables. Numbers go in as their raw four bytes and strings as a four-byte length followed by the
 * characters, so "SE" takes six bytes. The writers append to one buffer and return the object for
 * chaining, which makes the order of calls the order of the file.
 */
#pragma once

#include <string>
#include <vector>

/// A label as a table file holds it.
struct TestLabel {
    std::string name;
    std::string file;
    int loadType = 1;
    float volume = 1;
    std::string category = "effects";
    std::string group;
    int priority = 0;
    int loopStart = 0;
    int loopEnd = -1;
    int fadeIn = 0;
    int fadeOut = 0;
    int limitRule = 0;
    int reserve = 0;
    int maxPlaybacks = 0;
    std::string ducks;
    int duckDelay = 0;
    int duckFade = 0;
    float duckedLevel = 1;
    int resume = 0;
    int pauseFade = 0;
};

/// Writes sound tables: masters BGM and SE, over the categories "music" (one port) and "effects" (two).
struct TableBytes {
    std::string bytes;

    // The C++ type of an argument picks its encoding: a float field must be given as 1.0f, since 1
    // would be written as an integer.
    template <typename... Fields>
    TableBytes& put(const Fields&... fields) {
        (putField(fields), ...);
        return *this;
    }

    TableBytes& tag(const char* name) {
        // Neither a length nor a terminator is written, unlike for a string given to put.
        bytes += name;
        return *this;
    }

    TableBytes& masters() { return put(2, "BGM", 1.0f, "SE", 1.0f); }
    TableBytes& categories() { return put(2, "music", 1, 1.0f, 0, "BGM", "effects", 2, 1.0f, 1, "SE"); }

    TableBytes& labels(const std::vector<TestLabel>& labels) {
        // Without the cast, a size_t would be ambiguous between the int and float overloads.
        put(static_cast<int>(labels.size()));
        for (const TestLabel& l : labels) {
            put(l.name, l.file, l.loadType, l.volume, l.category, l.group, l.priority, l.loopStart, l.loopEnd);
            put(l.fadeIn, l.fadeOut, 0.0f, 0, l.limitRule, l.reserve, l.maxPlaybacks);
            put(l.ducks, l.duckDelay, l.duckFade, l.duckFade, l.duckedLevel, l.resume, 0, l.pauseFade, l.pauseFade);
        }
        return *this;
    }

    static TableBytes plain(const std::vector<TestLabel>& labels, int ports = 8) {
        return TableBytes().put(ports).masters().categories().labels(labels);
    }

    static TableBytes chunked(const std::vector<TestLabel>& labels) {
        TableBytes table;
        table.tag("ver ").put(1, 8).tag("mstr").masters().tag("ctgr").categories().tag("????");
        return table.tag("lbl ").labels(labels);
    }

private:
    void putField(int value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void putField(float value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void putField(const std::string& text) { put(static_cast<int>(text.size())).bytes += text; }
};
