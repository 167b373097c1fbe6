#pragma once
#include <memory>
#include <string>

namespace Engine {

/// Asks a host whether it can be reached: one small request, answered or not. It is done once any reply came, and
/// its round trip is then at least 1 ms; a host that cannot be reached never makes it done. The answer arrives on
/// the main loop, through the shared HTTP client; dropping the ping stops it.
class Ping {
public:
    explicit Ping(std::string url, double timeoutSeconds = 3);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool isDone() const;
    /// The round trip in whole milliseconds once done; -1 before, and for a host that did not answer.
    int time() const;
    /// The attempt is over, answered or not.
    bool isFinished() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
    int m_Request = 0;
};

}  // namespace Engine
