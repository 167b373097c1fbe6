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
        Write(LogLevel::Debug, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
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
};

}  // namespace Engine
