#pragma once
#include <string>

namespace Tarnwick::Core {

/// One captured log message as the log files hold it.
struct LogEntry {
    /// "Error", "Assert", "Warning", "Log" or "Exception".
    std::string type;
    std::string message;
    std::string stackTrace;
    int frameCount = 0;
    /// Game time in seconds when the message was logged.
    float timestamp = 0;

    /// The compact JSON object of the five members, in this order, on one line: line breaks in the texts
    /// are escaped, and bytes that are not UTF-8 become U+FFFD.
    std::string ToJson() const;
};

}  // namespace Tarnwick::Core
