#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/menu/inbox/InboxMessageList.h"
#include "game/model/records/core/MessageArchiveDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the inbox messages the player archived, by message id.
class ArchiveInboxData : public Tarnwick::Core::DataAccessObject<ArchiveInboxData, MessageArchiveDataRaw> {
public:
    static void Describe(Engine::Type<ArchiveInboxData>& type) { type.Name("Kelvo::ArchiveInboxData"); }

    InboxMessageList& list() { return m_List; }
    const std::vector<Engine::Ref<ClientMessage>>& messages() const { return m_List.messages(); }
    /// Adds a message the archive does not hold yet; one it holds is left as it is.
    void AddMessageToArchive(const Engine::Ref<ClientMessage>& message);

protected:
    void OnLoaded() override;

private:
    InboxMessageList m_List{"ArchiveInboxData"};
};

}  // namespace Kelvo
