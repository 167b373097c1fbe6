#pragma once
#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/menu/inbox/InboxMessageList.h"
#include "game/model/records/core/InboxDataRaw.h"

namespace Kelvo {

/// The data model of the player's inbox on the server: the fresh messages, in the server's order.
class InboxData : public Tarnwick::Core::DataAccessObject<InboxData, InboxDataRaw> {
public:
    static void Describe(Engine::Type<InboxData>& type) { type.Name("Kelvo::InboxData"); }

    InboxMessageList& list() { return m_List; }
    const std::vector<Engine::Ref<ClientMessage>>& messages() const { return m_List.messages(); }
    /// Takes the message out of the record and of the list (it moved to the archive).
    void RemoveMessageFromFreshData(const ClientMessage& message);

    /// Raised at the end of every load.
    Engine::Event<> InboxMessagesUpdated;

protected:
    void OnLoaded() override;

private:
    InboxMessageList m_List{"InboxData"};
};

}  // namespace Kelvo
