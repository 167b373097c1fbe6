/*
 * Turns database records into message objects, first writing the read and claimed marks cached on
 * the device into each record, and drops messages by id or by expiry.
 */
#include "game/menu/inbox/InboxMessageList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/menu/inbox/ClientMessageFactory.h"
#include "game/model/records/core/DatabaseMessage.h"

namespace Kelvo {

// Fills gaps only: a claim time already in the record wins. With 1500 cached, a record at 0
// becomes 1500 and one at 1400 stays. The caller's record itself is changed.
void InboxMessageList::ApplyCaches(DatabaseMessage& record) const {
    if (!record.read && m_ReadMessages.contains(record.messageId)) record.read = true;
    if (record.claimed == 0)
        if (const auto found = m_ClaimedMessages.find(record.messageId); found != m_ClaimedMessages.end())
            record.claimed = found->second;
}

// The caches outlive the rebuild. A null record, a missing factory or a failed parse costs only
// that message.
void InboxMessageList::Rebuild(const std::vector<Engine::Ref<DatabaseMessage>>& records) {
    m_Messages.clear();
    for (const auto& record : records) {
        Engine::Ref<ClientMessage> message;
        if (record) {
            ApplyCaches(*record);
            if (m_Factory) message = m_Factory->Create(record);
        }
        if (message)
            m_Messages.push_back(std::move(message));
        else
            Engine::Log::Error("{} Message {} was not parsed", m_LogName, record ? record->ToString() : "null");
    }
}

bool InboxMessageList::RemoveFirst(const std::string& messageId) {
    const auto found =
        std::ranges::find_if(m_Messages, [&](const auto& message) { return message->messageId() == messageId; });
    if (found == m_Messages.end()) return false;
    m_Messages.erase(found);
    return true;
}

// A message expiring exactly now stays. Without a clock, now is 0, so positive expiries are kept.
bool InboxMessageList::RemoveExpiredMessages() {
    const double now = m_ServerTime ? m_ServerTime() : 0.0;
    const size_t before = m_Messages.size();
    std::erase_if(m_Messages,
                  [now](const auto& message) { return static_cast<double>(message->expirationTimestamp()) < now; });
    return m_Messages.size() != before;
}

}  // namespace Kelvo
