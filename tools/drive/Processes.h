#pragma once

#include <functional>
#include <vector>

namespace drive {

/// A game can start only once in a process. These give a job a process of its own, and must be called before this
/// process has had a Session. A job succeeds when it returns true; an exception is printed and counts as a failure.
using Job = std::function<bool()>;

bool runInOwnProcess(const Job& job);
/// Runs that many at a time, or one for each core when given 0. The results are in the order of the jobs.
std::vector<bool> runInOwnProcesses(const std::vector<Job>& jobs, unsigned atOnce = 0);

} // namespace drive
