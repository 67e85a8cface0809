#pragma once

#include "drive/Session.h"
#include "engine/io/JsonDictionary.h"
#include "shell/util/Utils.h"
#include "system/Files.h"

#include <string>
#include <vector>

/// "level|value|st1|st2|st3|data" of each event of that name in the analytics file of the game, oldest first. It plays
/// two seconds first, so that the host has written what was sent.
inline std::vector<std::string> analyticsEventsNamed(drive::Session& game, const std::string& name) {
    game.wait(2);
    std::vector<std::string> found;
    const std::string file = sys::Files::read(game.dataFolder() + "analytics.jsonl").value_or("");
    for (const std::string& line : Utils::stripComponents(file, '\n')) {
        engine::JsonDictionary event;
        event.parse(line);
        if (event.getString("name") != name)
            continue;
        std::string fields = event.getString("level");
        for (const char* field : {"value", "st1", "st2", "st3", "data"})
            fields += '|' + event.getString(field);
        found.push_back(fields);
    }
    return found;
}
