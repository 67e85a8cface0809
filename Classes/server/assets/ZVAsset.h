#pragma once

#include <functional>
#include <iosfwd>

namespace ZVAsset {

/// The state of a content sync.
enum class State : int {
    Idle = 0,
    Initialization = 1,
    Downloading = 2,
    Paused = 3,
    /// Never reported: the download popup enters it after an error.
    Failed = 4,
    Cancelled = 5,
    Validating = 6,
    Complete = 7,
};

std::ostream& operator<<(std::ostream& stream, State state);

/// Why a sync or a bundle download failed.
enum class ErrorCode : int {
    DiskSpace = 1,
    CreateFile = 2,
    Connection = 3,
    HttpStatus = 4,
    /// A sync cannot reach the server; a download finds no such bundle on it.
    Unavailable = 5,
    Transfer = 6,
    Unpack = 7,
    Aborted = 8,
    Validation = 9,
};

using InitializationCallback = std::function<void(long long totalBytes, int count, int total)>;
using ProgressCallback = std::function<void(long long doneBytes, long long totalBytes, int doneFiles, int fileCount)>;
using ErrorCallback = std::function<void(ErrorCode code, unsigned long long bytes)>;
using StateCallback = std::function<void(State state)>;

/// What a bundle download reports. Any may be empty.
using LoadErrorCallback = std::function<void(ErrorCode code)>;
using LoadProgressCallback = std::function<void(double receivedBytes, double totalBytes)>;
using LoadCallback = std::function<void()>;

/// Calls a copy of the callback, when one is set: it may be dropped while it runs.
template <class Callback, class... Arguments>
void notify(Callback callback, Arguments... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

} // namespace ZVAsset
