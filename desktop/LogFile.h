#pragma once

#include <string>
#include <thread>

namespace desktop {

/// Takes the program's standard output and error into the file "zavrelik.log" of the data folder, keeping the last
/// run's beside it as "zavrelik.log.1". The terminal is left with what the player should act on
/// (`sys::Report::advise`), or, when it echoes, gets everything as well. Only one may live, and only while the data
/// folder is held.
class LogFile {
public:
    /// Throws StartError.
    LogFile(const std::string& dataFolder, bool echo);
    /// Writes out what is still on its way, and sends later output to the file alone.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Writes the line into the file and onto the terminal that the program was started from.
    void tell(const std::string& line) const;

    static constexpr const char* FILE_NAME = "zavrelik.log";

private:
    void tellTerminal(const std::string& line) const;
    void echo();
    /// False at the end of what is echoed.
    bool copyOnce() const;

    int m_file = -1;
    int m_terminal = -1;
    /// The reading end of what the standard streams write into while echoing, and the signal to stop.
    int m_echoed = -1;
    int m_stop = -1;
    std::thread m_echo;
};

} // namespace desktop
