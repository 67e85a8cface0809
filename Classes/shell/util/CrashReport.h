#pragma once

#include <string>

/// Hooks for a crash reporter. This platform has none, so they do nothing.
namespace CrashReport {

inline void setUserInfo(const std::string& /*key*/, const std::string& /*value*/) {}
inline void setUserId(const std::string& /*id*/) {}
inline void setUserName(const std::string& /*name*/) {}
inline void setStringValue(const std::string& /*key*/, const std::string& /*value*/) {}
inline void setIntValue(const std::string& /*key*/, int /*value*/) {}
inline void setBoolValue(const std::string& /*key*/, bool /*value*/) {}
inline void setFloatValue(const std::string& /*key*/, float /*value*/) {}
inline void crash() {}

} // namespace CrashReport
