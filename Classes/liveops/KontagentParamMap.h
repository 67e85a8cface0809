#pragma once

#include <string>
#include <unordered_map>

/// The parameters of one analytics event. AnalyticsEvent is the short way to fill and send them.
struct KontagentParamMap {
    std::string level;
    std::string value;
    std::string st1;
    std::string st2;
    std::string st3;
    /// A JSON object as text, or empty.
    std::string data;
    /// Travels with the record and is never sent.
    std::unordered_map<std::string, std::string> extraParams;
};

/// An event waiting in the buffer.
struct KontagentCustomEvent {
    KontagentParamMap params;
    std::string name;
};
