/*
 * Redirects descriptors 1 and 2 themselves, which also catches what libraries and started programs
 * print. Without echo both point straight at the file, and advice goes to a saved copy of the
 * terminal. With echo they point into a pipe, and a thread copies what arrives to the file and the
 * terminal until the destructor signals it to stop.
 */
#include "desktop/LogFile.h"

#include "desktop/StartError.h"
#include "system/Report.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace desktop {
namespace {

constexpr const char* LAST_RUN_SUFFIX = ".1";
constexpr int FIRST_FREE_DESCRIPTOR = 3;

void writeAll(int descriptor, const char* bytes, std::size_t count) {
    // write() may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is tried again; after another failure the rest is dropped.
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void flushStreams() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

/// Onto both standard streams.
void pointStreamsAt(int descriptor) {
    // Text still in the buffers was meant for the old target, so it goes out before the switch.
    flushStreams();
    dup2(descriptor, STDOUT_FILENO);
    dup2(descriptor, STDERR_FILENO);
}

} // namespace

LogFile::LogFile(const std::string& dataFolder, bool echo) {
    const std::string path = dataFolder + FILE_NAME;
    // Replaces the log of the run before last. On a first run there is nothing to rename, and the
    // failure does not matter.
    std::rename(path.c_str(), (path + LAST_RUN_SUFFIX).c_str());
    m_file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_file < 0)
        throw StartError("cannot write to the data folder " + dataFolder + ": " + std::strerror(errno));
    // Keeps the way back to the terminal before standard error is redirected. A number from 3 up
    // cannot be one that dup2() overwrites later.
    m_terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, FIRST_FREE_DESCRIPTOR);
    // A line cut short by a crash would be the one that tells most.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    std::array<int, 2> pipe{-1, -1};
    if (echo && pipe2(pipe.data(), O_CLOEXEC) == 0) {
        m_echoed = pipe[0];
        m_stop = eventfd(0, EFD_CLOEXEC);
        pointStreamsAt(pipe[1]);
        // Descriptors 1 and 2 now hold the writing end, so this extra one can go.
        close(pipe[1]);
        m_echo = std::thread(&LogFile::echo, this);
        return;
    }
    pointStreamsAt(m_file);
    sys::Report::setAdviceListener([this](std::string_view text) { tellTerminal("zavrelik: " + std::string(text)); });
}

LogFile::~LogFile() {
    // The listener captures this object, so it has to go first.
    sys::Report::setAdviceListener(nullptr);
    // This flushes the last output into the pipe before turning away from it, so the thread can
    // still copy it before it is stopped.
    pointStreamsAt(m_file);
    if (m_echo.joinable()) {
        // An eventfd takes an 8-byte number, and one above zero makes it readable, which wakes
        // poll().
        const std::uint64_t stop = 1;
        writeAll(m_stop, reinterpret_cast<const char*>(&stop), sizeof stop);
        m_echo.join();
        close(m_echoed);
        close(m_stop);
    }
    if (m_terminal >= 0)
        close(m_terminal);
}

void LogFile::tell(const std::string& line) const {
    flushStreams();
    const std::string text = line + '\n';
    writeAll(STDERR_FILENO, text.data(), text.size());
    // While echoing, the thread brings the line to the terminal already, and a second write would
    // show it twice.
    if (!m_echo.joinable())
        tellTerminal(line);
}

void LogFile::tellTerminal(const std::string& line) const {
    const std::string text = line + '\n';
    writeAll(m_terminal >= 0 ? m_terminal : STDERR_FILENO, text.data(), text.size());
}

void LogFile::echo() {
    // A program that the game started may hold the pipe open for ever, so its end is no sign to stop.
    std::array<pollfd, 2> waits{pollfd{m_echoed, POLLIN, 0}, pollfd{m_stop, POLLIN, 0}};
    for (;;) {
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waits[1].revents != 0) {
            // Looks at the pipe alone and without waiting, so it copies what is already there and
            // leaves once the pipe is empty.
            while (poll(waits.data(), 1, 0) > 0 && copyOnce()) {
            }
            return;
        }
        if (!copyOnce())
            return;
    }
}

bool LogFile::copyOnce() const {
    std::array<char, BUFSIZ> bytes{};
    const ssize_t count = read(m_echoed, bytes.data(), bytes.size());
    // A count of 0 is the end of the pipe. An interrupted read returns true, so the caller tries
    // again.
    if (count <= 0)
        return count < 0 && errno == EINTR;
    writeAll(m_file, bytes.data(), static_cast<std::size_t>(count));
    writeAll(m_terminal, bytes.data(), static_cast<std::size_t>(count));
    return true;
}

} // namespace desktop
