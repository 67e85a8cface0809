#pragma once

#include <cstddef>
#include <cstdint>

namespace rurered_sdlib {

/// Results of the device layer, which the layers above pass on.
enum DeviceResult : int {
    DeviceOk = 0,
    AlreadyLoaded = 1,
    NotRemoved = 2,
    DeviceFailed = 3,
    NotReady = 4,
    CannotOpen = 6,
    BadArgument = 7,
    NotVorbis = 13,
    NoPlayer = 99,
};

/// How sound files are read. A null entry stands for the standard file function of the same role.
struct _AudioFileCallbacks_ {
    void* (*open)(const char* path, const char* mode) = nullptr;
    std::size_t (*read)(void* buffer, std::size_t size, std::size_t count, void* handle) = nullptr;
    int (*seek)(void* handle, std::int64_t offset, int whence) = nullptr;
    int (*close)(void* handle) = nullptr;
    long (*tell)(void* handle) = nullptr;
};

/// Told, on the load's own thread, that a sound file has been loaded or has failed.
using LoadFinishCallback = void (*)(int audioId, int error);

} // namespace rurered_sdlib

namespace rurered {

enum Result : int {
    Ok = 0,
    /// An index, a name or a table that is not there.
    NotFound = 1004,
    /// The library or the instance is not in a state to do that.
    WrongState = 1005,
    TableFailed = 1006,
    LoadQueueFull = 1009,
};

enum SystemStatus : int {
    SystemIdle = 0,
    SystemStarting = 1,
    SystemRunning = 2,
    SystemSuspended = 3,
    SystemFailed = 1000
};

enum InstanceStatus : int {
    InstanceNone = 0,
    InstanceStopped = 1,
    InstancePaused = 2,
    InstancePlaying = 3,
    InstanceStopping = 4,
    InstancePausing = 5,
};

enum TableCommandStatus : int { TableCommandNone = 0, TableCommandPosted = 1, TableCommandDone = 2 };

enum LoadType : int { LoadStream = 0, LoadStaticMemory = 1, LoadCacheMemory = 2 };

inline constexpr int NoIndex = -1;
inline constexpr int MaxPitchCents = 1200;

constexpr bool isValidVolume(float volume) {
    return volume >= 0.0f && volume <= 1.0f;
}
constexpr bool isValidPan(float pan) {
    return pan >= -1.0f && pan <= 1.0f;
}
constexpr bool isValidPitch(int cents) {
    return cents >= -MaxPitchCents && cents <= MaxPitchCents;
}

template <typename Records>
constexpr bool isIndexOf(const Records& records, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < records.size();
}

/// A sound table, as a file path or as bytes. The root folder is put directly in front of each label's file name.
struct _stRUReredTableInfo_ {
    int tableId = 0;
    const char* path = nullptr;
    const void* data = nullptr;
    std::size_t size = 0;
    const char* rootFolder = nullptr;
};

/// A table's hooks; each may be null.
struct _stRUReredCallbackStruct_ {
    rurered_sdlib::_AudioFileCallbacks_ file;
    /// Runs under the library's lock, so it must not call the library.
    void (*loadFinished)(int label, int error) = nullptr;
    /// Answers the path to open in place of the given one, or null to keep it.
    char* (*convertPath)(const char* path) = nullptr;
    void (*releasePath)(char* converted) = nullptr;
};

/// Options of play, stop and pause. Each `use` flag puts the fields after it in place of the label's own values.
/// Times are milliseconds and pitches are cents.
struct _SoundParams_ {
    bool useVolume = false;
    float tableVolume = -1.0f;
    float volume = 1.0f;
    int fadeInTime = -1;
    int fadeOutTime = -1;

    bool usePan = false;
    float panStart = -2.0f;
    float panTarget = 0.0f;
    int panFadeTime = 0;

    bool usePitch = false;
    int pitchStart = 0;
    int pitchTarget = 0;
    int pitchFadeTime = 0;

    /// The ducking that this play starts lasts until duckingEnd.
    bool holdDucking = false;
    bool resetPosition = false;
};

} // namespace rurered
