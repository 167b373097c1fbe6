#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace Kelvo::Local {

/// What the outside world can make the local server do wrong, for tests, scenarios and developers: forced
/// result codes, HTTP statuses, broken bodies, delays and lost replies by endpoint ("*" for every one), an
/// outage, banned players and maintenance. Thread-safe.
class ServerControl {
public:
    /// How one reply is to go wrong.
    struct Fault {
        std::optional<int> code;
        std::optional<int> status;
        bool broken = false;
        int delayMilliseconds = 0;
        bool lost = false;
    };

    /// Code 1 (success) clears a forced code.
    void ForceCode(const std::string& endpoint, int code);
    /// Status 200 clears a forced status.
    void ForceStatus(const std::string& endpoint, int status);
    void BreakBody(const std::string& endpoint, bool broken);
    void Delay(const std::string& endpoint, int milliseconds);
    /// The next reply to the endpoint is computed but never sent.
    void LoseReply(const std::string& endpoint);
    /// Everything forced so far, outage, bans and maintenance included, ends.
    void Clear();

    void SetDown(bool down) { m_Down = down; }
    bool down() const { return m_Down; }
    void Ban(const std::string& playerId, bool banned);
    bool IsBanned(const std::string& playerId) const;
    /// Every request is answered with maintenance, naming this page; empty ends it.
    void SetMaintenance(std::string url);
    std::optional<std::string> maintenance() const;

    /// The fault for one reply to the endpoint; a lost reply is used up by asking. `everyEndpoint` adds what was
    /// set for "*".
    Fault Take(const std::string& endpoint, bool everyEndpoint = true);

    /// One game request as it reached the server: its endpoint and its form.
    struct HeardRequest {
        std::string endpoint;
        Engine::HttpFields fields;
    };

    /// Every game request that reached the server since the last `ForgetHeard`, oldest first (the newest few
    /// thousand), so that a scenario can tell what the game sent and with which fields. Kept in memory alone.
    void Hear(const std::string& endpoint, Engine::HttpFields fields);
    std::vector<HeardRequest> heard() const;
    void ForgetHeard();

private:
    Fault& Entry(const std::string& endpoint) { return m_Faults[endpoint]; }

    mutable std::mutex m_Mutex;
    std::map<std::string, Fault> m_Faults;
    std::set<std::string> m_Banned;
    std::string m_Maintenance;
    std::vector<HeardRequest> m_Heard;
    std::atomic<bool> m_Down{false};
};

}  // namespace Kelvo::Local
