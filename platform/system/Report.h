#pragma once

#include <functional>
#include <string_view>

namespace sys {

/// Where trouble that the program survives is told. Safe from any thread.
class Report {
public:
    enum class Missing { File, Frame, StringKey, SoundLabel, SceneMember };
    using Listener = std::function<void(Missing kind, std::string_view name)>;
    using AdviceListener = std::function<void(std::string_view text)>;

    /// While one lives, misses on its thread are part of the plan and are not reported.
    class ExpectedMiss {
    public:
        ExpectedMiss();
        ~ExpectedMiss();
        ExpectedMiss(const ExpectedMiss&) = delete;
        ExpectedMiss& operator=(const ExpectedMiss&) = delete;
    };

    /// One line on the standard error stream.
    static void warning(std::string_view text);
    /// A warning about something that the player can mend, such as a missing sound device or a folder that cannot be
    /// written. A listener may show it as well, where the standard error stream goes where the player does not look.
    static void advise(std::string_view text);
    /// Content that was asked for and is not there: a warning, unless a listener takes it.
    static void missing(Missing kind, std::string_view name);

    static void setMissingListener(Listener listener);
    static void setAdviceListener(AdviceListener listener);
    static const char* describe(Missing kind);
};

} // namespace sys
