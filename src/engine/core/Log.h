#pragma once
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel : uint8_t { Debug, Info, Warning, Error, Exception };

/// Receives every line logged on any thread, on the thread that logged it.
using LogListener = std::function<void(LogLevel level, std::string_view message)>;

/// The process log. Lines carry their area as a tag in hashes at the start: "#Server# reply 200".
class Log {
public:
    template <class... A>
    static void Debug(fmt::format_string<A...> format, A&&... args) {
        Format(LogLevel::Debug, format, args...);
    }
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Format(LogLevel::Info, format, args...);
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Format(LogLevel::Warning, format, args...);
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Format(LogLevel::Error, format, args...);
    }
    /// An exception caught where the frame goes on: its message, and where it was caught.
    static void Exception(const std::exception& error, std::string_view where);

    static void Write(LogLevel level, std::string_view message);
    /// Adds a listener; the returned id removes it.
    static int Listen(LogListener listener);
    static void Unlisten(int id);
    /// Lines at this level and above also go to standard error (Warning by default).
    static void SetConsoleLevel(LogLevel level);
    static std::string_view LevelName(LogLevel level);

private:
    // The public calls check the format at compile time; this one only formats.
    template <class... A>
    static void Format(LogLevel level, fmt::string_view format, const A&... args) {
        Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

}  // namespace Engine
