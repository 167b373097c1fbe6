/*
 * Keeps what has been forced in one map keyed by endpoint name, where "*" is a key like any other,
 * and merges the two matching entries when `Take` asks how a reply is to go wrong. Bans, the
 * maintenance page and the list of heard requests stand beside that map. One mutex, not recursive,
 * covers them all, so a method that holds it must not call another that locks; `Entry` takes no
 * lock and relies on its caller for that.
 */
#include "local/server/control/ServerControl.h"

#include <utility>

namespace Kelvo::Local {

void ServerControl::ForceCode(const std::string& endpoint, int code) {
    std::lock_guard lock(m_Mutex);
    Entry(endpoint).code = code == 1 ? std::nullopt : std::optional<int>(code);
}

void ServerControl::ForceStatus(const std::string& endpoint, int status) {
    std::lock_guard lock(m_Mutex);
    Entry(endpoint).status = status == 200 ? std::nullopt : std::optional<int>(status);
}

void ServerControl::BreakBody(const std::string& endpoint, bool broken) {
    std::lock_guard lock(m_Mutex);
    Entry(endpoint).broken = broken;
}

void ServerControl::Delay(const std::string& endpoint, int milliseconds) {
    // Zero sets no delay in `Take`, so a delay set for "*" still applies to this endpoint.
    std::lock_guard lock(m_Mutex);
    Entry(endpoint).delayMilliseconds = milliseconds;
}

void ServerControl::LoseReply(const std::string& endpoint) {
    std::lock_guard lock(m_Mutex);
    Entry(endpoint).lost = true;
}

// The heard requests stay; they are emptied by `ForgetHeard`.
void ServerControl::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Faults.clear();
    m_Banned.clear();
    m_Maintenance.clear();
    m_Down = false;
}

void ServerControl::Ban(const std::string& playerId, bool banned) {
    std::lock_guard lock(m_Mutex);
    if (banned)
        m_Banned.insert(playerId);
    else
        m_Banned.erase(playerId);
}

bool ServerControl::IsBanned(const std::string& playerId) const {
    std::lock_guard lock(m_Mutex);
    return m_Banned.contains(playerId);
}

void ServerControl::SetMaintenance(std::string url) {
    std::lock_guard lock(m_Mutex);
    m_Maintenance = std::move(url);
}

std::optional<std::string> ServerControl::maintenance() const {
    std::lock_guard lock(m_Mutex);
    return m_Maintenance.empty() ? std::nullopt : std::optional<std::string>(m_Maintenance);
}

ServerControl::Fault ServerControl::Take(const std::string& endpoint, bool everyEndpoint) {
    std::lock_guard lock(m_Mutex);
    Fault fault;
    // "*" comes first so that the endpoint's own code, status and delay win: 500 ms for "*" and
    // 200 ms for the endpoint give 200. Without `everyEndpoint` the same key comes twice, and the
    // second pass changes nothing.
    for (const std::string& key : {everyEndpoint ? std::string("*") : endpoint, endpoint}) {
        auto found = m_Faults.find(key);
        if (found == m_Faults.end()) continue;
        Fault& entry = found->second;
        if (entry.code) fault.code = entry.code;
        if (entry.status) fault.status = entry.status;
        fault.broken = fault.broken || entry.broken;
        if (entry.delayMilliseconds > 0) fault.delayMilliseconds = entry.delayMilliseconds;
        fault.lost = fault.lost || entry.lost;
        // A loss set for "*" is used up by whichever endpoint asks first; the other faults stay.
        entry.lost = false;
    }
    return fault;
}

void ServerControl::Hear(const std::string& endpoint, Engine::HttpFields fields) {
    constexpr size_t kKept = 4096;
    std::lock_guard lock(m_Mutex);
    // Dropping the older half at once spares moving the whole list for each new request.
    if (m_Heard.size() >= kKept) m_Heard.erase(m_Heard.begin(), m_Heard.begin() + kKept / 2);
    m_Heard.push_back({endpoint, std::move(fields)});
}

std::vector<ServerControl::HeardRequest> ServerControl::heard() const {
    std::lock_guard lock(m_Mutex);
    return m_Heard;
}

void ServerControl::ForgetHeard() {
    std::lock_guard lock(m_Mutex);
    m_Heard.clear();
}

}  // namespace Kelvo::Local
