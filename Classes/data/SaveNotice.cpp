#include "data/SaveNotice.h"

#include "engine/core/Director.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/GeneralErrorPopup.h"
#include "shell/util/Utils.h"

#include <cerrno>
#include <string_view>

namespace {

constexpr float RETRY_SECONDS = 1;

// Good news stands under a blue ribbon, as the warning's red would say that something went wrong.
constexpr const char* NEWS_RIBBON = "ribbon_blue.png";

struct Notice {
    std::string title;
    std::string message;
    SaveNotice::Tone tone = SaveNotice::Tone::Warning;
};

bool show(const Notice& notice) {
    LayerManager* layers = ZVApp::layerManager();
    if (notice.tone == SaveNotice::Tone::Warning) {
        return layers->showErrorPopup({}, notice.title, notice.message);
    }
    return layers->showPopupNotification(
        Popup::Type::GeneralError, {},
        engine::ValueMap{{GeneralErrorPopup::TEXT, notice.title + "|" + notice.message},
                         {GeneralErrorPopup::RIBBON, NEWS_RIBBON}});
}

Notice g_waiting;

} // namespace

void SaveNotice::post(const std::string& title, const std::string& message, Tone tone) {
    g_waiting = {title, message, tone};
    tryToShow();
}

const std::string& SaveNotice::waiting() {
    return g_waiting.message;
}

// The alert takes no turn while another popup is up or popups are held back, so ask again until it shows.
void SaveNotice::tryToShow() {
    if (g_waiting.message.empty()) {
        return;
    }
    LayerManager* layers = ZVApp::layerManager();
    if (!layers->isShowingPopup() && show(g_waiting) && layers->isPopupCurrentlyShown(Popup::Type::GeneralError)) {
        g_waiting = {};
        return;
    }
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        &g_waiting, "SaveNotice", [](float) { tryToShow(); }, RETRY_SECONDS);
}

std::string SaveNotice::describeFailure(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return ZVApp::stringForKey("save_failed_disk_full");
    case EACCES:
    case EPERM:
    case EROFS:
        return ZVApp::stringForKey("save_failed_read_only");
    default:
        return ZVApp::stringForKey("save_failed_disk_error");
    }
}

std::string SaveNotice::describeTime(long secondsSinceEpoch) {
    // In the one form the game tells a date and time in, as the guest's "Last played" does; joined by no-break
    // spaces, so that it never breaks over two lines of the alert.
    constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
    std::string joined;
    for (const char letter : Utils::getFormattedDateString(secondsSinceEpoch, true)) {
        if (letter == ' ')
            joined += NO_BREAK_SPACE;
        else
            joined += letter;
    }
    return joined;
}
