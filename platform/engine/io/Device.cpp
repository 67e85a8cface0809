/*
 * Asks the Java host through the bridge and, without an answer, falls back to "en", 160 dots per
 * inch, a warning in the report, or false.
 */
#include "engine/io/Device.h"

#include "java/Bridge.h"
#include "system/Report.h"

namespace engine::Device {

std::string getLanguageCode() {
    return java::call<std::string>(hostClass, "getLanguageCode").value_or("en");
}

int getDPI() {
    constexpr int usualDpi = 160;
    // No answer becomes 0, so it shares the fallback with zero and negative answers.
    const int dpi = java::call<int>(hostClass, "getDPI").value_or(0);
    return dpi > 0 ? dpi : usualDpi;
}

void showMessageBox(const std::string& message, const std::string& title) {
    if (!java::call(hostClass, "showMessageBox", message, title)) {
        sys::Report::warning(title + ": " + message);
    }
}

bool openURL(const std::string& url) {
    return java::call<bool>(hostClass, "openURL", url).value_or(false);
}

} // namespace engine::Device
