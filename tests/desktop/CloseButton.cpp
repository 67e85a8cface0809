/*
 * Finds the game's window through xdotool, then sends it the WM_DELETE_WINDOW message over a
 * display connection of its own.
 */
#include "tests/desktop/CloseButton.h"

#include <gtest/gtest.h>

#include <cstdio>

// Last: its macros would clash with the game's names.
#include <X11/Xlib.h>

void pressCloseButton() {
    FILE* search = popen("timeout 120 xdotool search --sync --name Zavrelik", "r");
    ASSERT_NE(search, nullptr);
    unsigned long window = 0;
    const bool found = std::fscanf(search, "%lu", &window) == 1;
    // Closed before the check, because a failed ASSERT returns from here at once.
    pclose(search);
    ASSERT_TRUE(found);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing also flushes the queued event to the server.
    XCloseDisplay(display);
}
