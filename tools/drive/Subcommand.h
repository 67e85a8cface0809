#pragma once

#include "drive/Registry.h"
#include "drive/SessionOptions.h"

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace drive {

/// One thing that zavrelik-drive can be asked to do.
struct Subcommand {
    /// Gets the options that all subcommands share, and answers whether all went well.
    using Action = std::function<bool(const SessionOptions&)>;

    std::string name;
    std::string description;
    /// Adds the subcommand's own options, and answers what to run if it is chosen.
    std::function<Action(CLI::App&)> setUp;
};

} // namespace drive
