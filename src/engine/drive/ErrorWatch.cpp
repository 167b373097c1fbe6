/*
 * Collects error lines through a log listener and sorts out the allowed ones only when they are
 * taken, so a pattern added after a line was logged still covers it.
 */
#include "engine/drive/ErrorWatch.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

ErrorWatch::ErrorWatch() {
    m_Listener = Log::Listen([this](LogLevel level, std::string_view message) {
        if (level < LogLevel::Error) return;
        std::lock_guard lock(m_Mutex);
        m_Lines.emplace_back(message);
    });
}

// The listener holds a pointer to this object, so it must not outlive it.
ErrorWatch::~ErrorWatch() { Log::Unlisten(m_Listener); }

void ErrorWatch::Allow(std::string pattern) {
    std::lock_guard lock(m_Mutex);
    m_Patterns.push_back(std::move(pattern));
}

std::vector<std::string> ErrorWatch::TakeUnallowed() {
    std::lock_guard lock(m_Mutex);
    std::vector<std::string> unallowed;
    for (std::string& line : m_Lines) {
        if (!IsAllowed(line)) unallowed.push_back(std::move(line));
    }
    // Allowed lines are dropped too, so no later call sees them again.
    m_Lines.clear();
    return unallowed;
}

bool ErrorWatch::IsAllowed(const std::string& line) const {
    return std::ranges::any_of(m_Patterns,
                               [&](const std::string& pattern) { return line.find(pattern) != std::string::npos; });
}

}  // namespace Engine
