#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/data/core/ArchiveInboxData.h"

namespace Kelvo {

/// The player's inbox: the messages the server holds and those the player archived.
// TODO(inbox): the inbox feature shows, claims and archives messages.
class InboxManager : public Engine::Object {
public:
    static void Describe(Engine::Type<InboxManager>& type) { type.Name("Kelvo::InboxManager"); }

    /// Takes a new archive and tells the inbox's screens.
    void LoadArchiveData(const Engine::Ref<MessageArchiveDataRaw>& archive) {
        m_Archive->Load(archive);
        messagesChanged.Raise();
    }
    const Engine::Ref<ArchiveInboxData>& archive() const { return m_Archive; }

    Engine::Event<> messagesChanged;

private:
    Engine::Ref<ArchiveInboxData> m_Archive = Engine::New<ArchiveInboxData>();
};

}  // namespace Kelvo
