#include "desktop/SystemOutside.h"

#include "system/Report.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace desktop {
namespace {

/// Starts a program without waiting for it. False when it is not installed.
bool start(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not keep its server's sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

void SystemOutside::openUrl(const std::string& url) {
    // The opener would also run a local file, or take the text as an option.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        sys::Report::warning("not a web or mail address: " + url);
    else if (!start({"xdg-open", url}))
        sys::Report::advise("xdg-open is not installed, so this was not opened: " + url);
}

void SystemOutside::notify(const std::string& text) {
    start({"notify-send", "--app-name=Zavrelik", "--icon=zavrelik", "--", "Zavrelik", text});
}

} // namespace desktop
