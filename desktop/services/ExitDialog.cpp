/*
 * Shows the dialog that asks whether to quit, and quits the host if the player chooses the exit
 * button. From show() until answer(), m_showing makes further requests do nothing.
 */
#include "desktop/Host.h"
#include "java/Bridge.h"

namespace desktop {
namespace {

/// Asks whether to leave the game.
class ExitDialog : public Service {
public:
    explicit ExitDialog(Host& host) : m_host(host) {
        java::defineMethod(ACTIVITY, "showExitDialog",
                           [this](Text title, Text body, Text exit, Text cancel) { show(title, body, exit, cancel); });
    }

private:
    using Text = const std::string&;
    // The values are positions in the button list of show(), Cancel at 0 and Exit at 1, so the two
    // orders must change together. The back button answers as Cancel.
    enum Choice { Cancel, Exit };

    void show(Text title, Text body, Text exit, Text cancel) {
        // Several of the game's listeners may answer the same key.
        if (m_showing)
            return;
        m_showing = true;
        m_host.showDialog({.title = title,
                           .body = body,
                           .picture = "textures/host_exit.png",
                           .buttons = {{cancel, Dialog::Colour::Blue}, {exit, Dialog::Colour::Red}},
                           .backButton = Cancel,
                           .onButton = [this](int button) { answer(button); }});
    }

    void answer(int button) {
        m_showing = false;
        if (button == Exit)
            m_host.quit();
    }

    Host& m_host;
    bool m_showing = false;
};

const ServiceRegistration<ExitDialog> registration;

} // namespace
} // namespace desktop
