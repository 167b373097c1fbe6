#include "engine/net/Ping.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/net/HttpClient.h"

namespace Engine {

struct Ping::State {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool finished = false;
    bool answered = false;
    int milliseconds = -1;
};

Ping::Ping(std::string url, double timeoutSeconds) : m_State(std::make_shared<State>()) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.timeoutSeconds = timeoutSeconds;
    std::weak_ptr<State> state = m_State;
    m_Request = HttpClient::Shared().Send(std::move(request), [state](const HttpResponse& response) {
        const auto alive = state.lock();
        if (!alive) return;
        alive->finished = true;
        // Any status says the host is there; only a transport failure says it is not.
        if (!response.replied() || response.cancelled) return;
        const double elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - alive->started).count();
        alive->answered = true;
        // A round trip of 0 would read as a failure, and an answer always took some time.
        alive->milliseconds = std::max(1, static_cast<int>(std::ceil(elapsed)));
    });
}

Ping::~Ping() {
    if (!m_State->finished) {
        const int request = m_Request;
        m_State.reset();
        HttpClient::Shared().Cancel(request);
    }
}

bool Ping::isDone() const { return m_State->answered; }

int Ping::time() const { return m_State->milliseconds; }

bool Ping::isFinished() const { return m_State->finished; }

}  // namespace Engine
