/*
 * Answers the game's two update questions with desktop dialogs. Constructing the service defines
 * the Java methods that the game calls; each builds a dialog whose button callback calls the
 * matching native response function directly, with null for the Java environment and object.
 */
#include "desktop/Host.h"
#include "java/Bridge.h"
#include "shell/Exports.h"

namespace desktop {
namespace {

// The same values as Android's DialogInterface.BUTTON_POSITIVE and BUTTON_NEGATIVE.
constexpr std::int32_t POSITIVE_ANSWER = -1;
constexpr std::int32_t NEGATIVE_ANSWER = -2;
constexpr const char* PICTURE = "textures/host_update.png";

// The index follows the order of the buttons in the optional dialog: 0 is the refusal, 1 the
// consent. Swapping the buttons there would swap the answers.
void answerOptional(int button) {
    Java_jp_dravik_zvkrealm_ZVKActivity_versionUtilOptionalUpgradeResponse(
        nullptr, nullptr, button == 0 ? NEGATIVE_ANSWER : POSITIVE_ANSWER);
}

void answerMandatory(int) {
    Java_jp_dravik_zvkrealm_ZVKActivity_versionUtilMandatoryUpgradeResponse(nullptr, nullptr, POSITIVE_ANSWER);
}

/// Tells the player that the server wants a newer version.
class UpdateDialogs : public Service {
public:
    explicit UpdateDialogs(Host& host) {
        using Text = const std::string&;
        // The handler keeps a reference to the host, so the host must outlive it.
        java::defineMethod(ACTIVITY, "showOptionalUpdateDialog", [&host](Text title, Text body, Text yes, Text no) {
            host.showDialog({.title = title,
                             .body = body,
                             .picture = PICTURE,
                             .buttons = {{no, Dialog::Colour::Blue}, {yes, Dialog::Colour::Green}},
                             .backButton = 0,
                             .onButton = answerOptional});
        });
        java::defineMethod(ACTIVITY, "showMandatoryUpdateDialog", [&host](Text title, Text body, Text yes) {
            host.showDialog({.title = title,
                             .body = body,
                             .picture = PICTURE,
                             .buttons = {{yes, Dialog::Colour::Green}},
                             .onButton = answerMandatory});
        });
    }
};

const ServiceRegistration<UpdateDialogs> registration;

} // namespace
} // namespace desktop
