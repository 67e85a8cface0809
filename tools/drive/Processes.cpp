/*
 * Forks a child for each job and reads the result from its exit status. Only a status of zero is a
 * success, so an exception, a crash and a failed fork all come out as false.
 */
#include "drive/Processes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <thread>

namespace drive {
namespace {

void flushOutput() {
    std::cout.flush();
    std::fflush(nullptr);
}

pid_t start(const Job& job) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    flushOutput();
    const pid_t child = fork();
    if (child != 0)
        return child;

    // Lets no job outlive the driver that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool succeeded = false;
    try {
        succeeded = job();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    flushOutput();
    // Skips the static destructors and exit handlers inherited from the parent, and the flushing
    // of streams too, hence the call above.
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

bool runInOwnProcess(const Job& job) {
    int status = 0;
    const pid_t child = start(job);
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::vector<bool> runInOwnProcesses(const std::vector<Job>& jobs, unsigned atOnce) {
    if (atOnce == 0)
        atOnce = std::max(1u, std::thread::hardware_concurrency());
    std::vector<bool> results(jobs.size(), false);
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        if (next < jobs.size() && running.size() < atOnce) {
            if (const pid_t child = start(jobs[next]); child > 0)
                running[child] = next;
            // Moves on after a failed fork as well, and that job keeps its false.
            ++next;
            continue;
        }
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended < 0)
            break;
        // Empty for a child that was not started here, whose status is then dropped.
        if (const auto job = running.extract(ended))
            results[job.mapped()] = status == 0;
    }
    return results;
}

} // namespace drive
