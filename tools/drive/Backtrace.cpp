#include "drive/Backtrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace drive {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SANITIZER_REPORTS_CRASHES = true;
#else
constexpr bool SANITIZER_REPORTS_CRASHES = false;
#endif

constexpr int MOST_FRAMES = 48;
/// The handler itself and the kernel's way back from it.
constexpr int HANDLER_FRAMES = 2;
constexpr unsigned SECONDS_TO_REPORT = 60;
constexpr const char* LOOK_UP = R"(addr2line -fpse "$0" "$1" | c++filt --no-params --no-verbose)";

/// A stack of its own lets the handler report an overflow too.
std::array<char, 128 * 1024> handlerStack;

/// The heap may be damaged, so names are looked up by another process.
bool printWithLines(void* address) {
    Dl_info info;
    link_map* module = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP))
        return false;
    std::array<char, 32> offset;
    std::snprintf(offset.data(), offset.size(), "%zx", reinterpret_cast<std::size_t>(address) - module->l_addr - 1);
    std::array<char, 32> program;
    std::snprintf(program.data(), program.size(), "/proc/%d/exe", getpid());

    const pid_t child = _Fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("sh", "sh", "-c", LOOK_UP, *module->l_name ? module->l_name : program.data(), offset.data(), nullptr);
        _exit(1);
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void report(int signal) {
    alarm(SECONDS_TO_REPORT);
    dprintf(STDERR_FILENO, "\ncrash: SIG%s\n", sigabbrev_np(signal));
    std::array<void*, MOST_FRAMES> frames;
    const int count = backtrace(frames.data(), MOST_FRAMES);
    for (int index = HANDLER_FRAMES; index < count; ++index) {
        dprintf(STDERR_FILENO, "  #%d ", index - HANDLER_FRAMES);
        if (!printWithLines(frames[index]))
            backtrace_symbols_fd(&frames[index], 1, STDERR_FILENO);
    }
    raise(signal);
}

} // namespace

void printBacktraceOnCrash() {
    if (SANITIZER_REPORTS_CRASHES)
        return;
    // The first call loads a library, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = report;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTRAP})
        sigaction(signal, &action, nullptr);
}

} // namespace drive
