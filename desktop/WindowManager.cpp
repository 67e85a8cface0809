/*
 * Asks X directly about things that SDL does not settle, using the display and window that SDL
 * hands out. Both functions first check that the window is on X, and otherwise leave before any X
 * call.
 */
#include "desktop/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace desktop {

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to know the structure's layout, and the query fails without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // A running window manager names its own window on the root, as the window manager hints prescribe.
    Display* const display = info.info.x11.display;
    // True asks only for an atom that already exists; if there is none, no window manager can have
    // set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    // A missing property also counts as Success, with nothing returned, so the count has to be
    // checked as well.
    const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value) == Success &&
                       count == 1;
    if (value)
        XFree(value);
    return named;
}

void askToKeepShape(SDL_Window* window, PixelSize shape) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints)
        return;
    // The sizes that SDL has asked for are kept beside the shape.
    long supplied = 0;
    // Setting the hints replaces them all, so the present ones are read first and only the aspect
    // is changed.
    XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied);
    hints->flags |= PAspect;
    // An equal minimum and maximum leave just one ratio allowed.
    hints->min_aspect.x = hints->max_aspect.x = shape.width;
    hints->min_aspect.y = hints->max_aspect.y = shape.height;
    XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
    XFree(hints);
    XFlush(info.info.x11.display);
}

} // namespace desktop
