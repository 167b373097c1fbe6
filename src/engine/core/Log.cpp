/*
 * Writes log lines to standard error from a set level up and hands every line to the listeners,
 * whatever its level. One mutex guards the shared state, but listeners run after it is released.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogListener>> listeners;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Warning;
};

// Built on first use, so logging works even from the initialisers of other globals.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Exception(const std::exception& error, std::string_view where) {
    Write(LogLevel::Exception, fmt::format("{} in {}", error.what(), where));
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // A copy, so a listener may log, listen or unlisten without locking the mutex twice. In
    // return, one removed meanwhile can still get this line.
    std::vector<std::pair<int, LogListener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        // Relies on the levels being declared from least to most severe.
        if (level >= state.consoleLevel) {
            fmt::print(stderr, "[{}] {}\n", LevelName(level), message);
            std::fflush(stderr);
        }
        listeners = state.listeners;
    }
    for (auto& [id, listener] : listeners) listener(level, message);
}

int Log::Listen(LogListener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.emplace_back(state.nextId, std::move(listener));
    return state.nextId++;
}

void Log::Unlisten(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](auto& entry) { return entry.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    // Reached only by a value outside the named levels.
    return "?";
}

}  // namespace Engine
