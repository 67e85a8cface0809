#pragma once

#include "server/API.h"

#include <vector>

namespace ServerAPI {

/// The player's achievement records.
class Achievement : public API {
public:
    struct Item {
        std::string id;
        int count = 0;
        int complete = 0;
        int rewarded = 0;
    };

    std::vector<Item> getAll();
    void getAllAsync(std::function<void(std::vector<Item>)> callback);

    /// Gives the ids that the server has stored: none after a failure.
    std::vector<std::string> update(const std::vector<Item>& items);
    void updateAsync(const std::vector<Item>& items, std::function<void(std::vector<std::string>)> callback);
};

} // namespace ServerAPI
