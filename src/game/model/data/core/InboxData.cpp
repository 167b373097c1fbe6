/*
 * Keeps the server record and the displayed list in step: a load rebuilds the list before
 * listeners hear of it, and a removal goes to both.
 */
#include "game/model/data/core/InboxData.h"

#include <algorithm>

#include "game/menu/inbox/ClientMessage.h"

namespace Kelvo {

void InboxData::OnLoaded() {
    m_List.Rebuild(rawData().messages);
    InboxMessagesUpdated.Raise();
}

void InboxData::RemoveMessageFromFreshData(const ClientMessage& message) {
    auto& records = rawData().messages;
    // The record may hold null entries, so each is tested before its id is read.
    const auto found = std::ranges::find_if(
        records, [&](const auto& record) { return record && record->messageId == message.messageId(); });
    if (found != records.end()) records.erase(found);
    m_List.RemoveFirst(message.messageId());
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::InboxData);
