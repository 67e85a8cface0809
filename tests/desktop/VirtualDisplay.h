/*
 * Starts Xvfb as a child process, lets it pick a free display number and points DISPLAY and SDL at
 * it, so an instance has to exist before a window is opened.
 */
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

/// An X server of the test's own, named in DISPLAY for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("cannot make a pipe");
        m_server = fork();
        if (m_server == 0) {
            // Takes the server down as well when the test dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1280x1024x24",
                   "-noreset", nullptr);
            _exit(1);
        }
        // With this end still open here, a server that fails to start would leave the read below
        // waiting for ever instead of ending it.
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            m_name += digit;
        close(ends[0]);
        setenv("DISPLAY", m_name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay() {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":1".
    const std::string& name() const { return m_name; }

private:
    pid_t m_server = 0;
    std::string m_name = ":";
};
