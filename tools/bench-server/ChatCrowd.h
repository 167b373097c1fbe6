#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/net/websocket/WebSocket.h"

namespace Kelvo::Bench {

/// A player of the crowd as the chat knows it: its session and its alliance.
struct ChatMember {
    std::string playerId;
    std::string token;
    std::string allianceId;
};

/// The push channels of a crowd, all driven from the calling thread: each member listens to its alliance's chat,
/// is refused the next alliance's, and posts numbered messages; every delivery is tallied against who may hear it.
class ChatCrowd {
public:
    using Clock = std::chrono::steady_clock;

    ChatCrowd(uint16_t port, std::vector<ChatMember> members);
    ~ChatCrowd();

    /// Opens every channel and subscribes; false when not all were answered within the time.
    bool Open(std::chrono::seconds within);
    /// Posts a message of each member every `every`, spread over the interval, until `until`; then waits
    /// `settle` for the last deliveries.
    void Run(Clock::time_point until, std::chrono::milliseconds every, std::chrono::milliseconds settle);
    /// The chat's figures over `seconds`: posts and deliveries a second, delivery times, and the faults.
    Engine::Json Report(double seconds);
    /// Whether every message reached each member of its alliance once, none reached anyone else, and every
    /// refusal came.
    bool Sound() const;

private:
    struct Listener;
    struct Post {
        size_t alliance;
        Clock::time_point sent;
    };

    void Wire(size_t index);
    void Receive(size_t index, const std::string& text);
    void Heard(size_t index, const std::string& body);
    void Send(size_t index, const std::string& frame);
    void PostFrom(size_t index);
    void PollAll();
    std::string NextAllianceOf(size_t index) const;
    size_t AllianceIndex(const std::string& allianceId) const;

    uint16_t m_Port;
    std::vector<ChatMember> m_Members;
    std::vector<std::unique_ptr<Listener>> m_Listeners;
    std::vector<std::string> m_Alliances;
    std::map<std::string, Post> m_Posts;
    std::vector<double> m_DeliveryMs;
    int64_t m_Missed = 0;
    int64_t m_Doubled = 0;
    int64_t m_Outside = 0;
    int64_t m_Errors = 0;
    int64_t m_Delivered = 0;
    bool m_Tallied = false;
};

}  // namespace Kelvo::Bench
