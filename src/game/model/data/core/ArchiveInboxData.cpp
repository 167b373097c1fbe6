#include "game/model/data/core/ArchiveInboxData.h"

#include "game/menu/inbox/ClientMessage.h"
#include "game/model/records/core/DatabaseMessage.h"

namespace Kelvo {

void ArchiveInboxData::OnLoaded() {
    std::vector<Engine::Ref<DatabaseMessage>> records;
    records.reserve(rawData().messages.size());
    for (const auto& [id, record] : rawData().messages) records.push_back(record);
    m_List.Rebuild(records);
}

void ArchiveInboxData::AddMessageToArchive(const Engine::Ref<ClientMessage>& message) {
    auto& records = rawData().messages;
    if (records.contains(message->messageId())) return;
    // The record is the message's own, so what the device marks on it shows in the archive too.
    records[message->messageId()] = message->record();
    m_List.Append(message);
}

}  // namespace Kelvo
