#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {

class ClientMessage;
class ClientMessageFactory;
class DatabaseMessage;

/// The message objects of one of the inbox's records, with the read and claimed state the device gave them: a
/// reply that still lists a message unread or unclaimed does not undo what the player did while the game ran.
class InboxMessageList {
public:
    /// `logName` begins the line that names a record no message could be made of.
    explicit InboxMessageList(std::string logName) : m_LogName(std::move(logName)) {}

    void SetFactory(Engine::Ref<ClientMessageFactory> factory) { m_Factory = std::move(factory); }
    void SetClock(std::function<double()> serverTime) { m_ServerTime = std::move(serverTime); }

    /// Starts a new list from the records, in their order.
    void Rebuild(const std::vector<Engine::Ref<DatabaseMessage>>& records);
    void Append(Engine::Ref<ClientMessage> message) { m_Messages.push_back(std::move(message)); }
    /// Takes out the first message of that id; gives whether there was one.
    bool RemoveFirst(const std::string& messageId);
    /// Takes out the messages whose expiry is past on the server's clock; gives whether any were.
    bool RemoveExpiredMessages();
    void CacheMessageRead(const std::string& messageId) { m_ReadMessages.insert(messageId); }
    /// Keeps the first claim's time.
    void CacheMessageClaimed(const std::string& messageId, int64_t timestamp) {
        m_ClaimedMessages.emplace(messageId, timestamp);
    }

    const std::vector<Engine::Ref<ClientMessage>>& messages() const { return m_Messages; }

private:
    void ApplyCaches(DatabaseMessage& record) const;

    std::string m_LogName;
    Engine::Ref<ClientMessageFactory> m_Factory;
    std::function<double()> m_ServerTime;
    std::vector<Engine::Ref<ClientMessage>> m_Messages;
    std::set<std::string> m_ReadMessages;
    std::map<std::string, int64_t> m_ClaimedMessages;
};

}  // namespace Kelvo
