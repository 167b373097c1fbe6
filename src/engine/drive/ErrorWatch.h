#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

/// Catches the error lines of a run (errors and exceptions, from any thread) and keeps those that no `allow`
/// pattern covers, so that a run fails on an error nobody expected. A pattern covers a line that contains it.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    void Allow(std::string pattern);
    /// The error lines since the last call that no pattern covers.
    std::vector<std::string> TakeUnallowed();

private:
    bool IsAllowed(const std::string& line) const;

    int m_Listener = -1;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Patterns;
    std::vector<std::string> m_Lines;
};

}  // namespace Engine
