/*
 * Picks a maker from a table by the record's type, creates the message object and initializes it
 * with the record and the services common to all messages.
 */
#include "game/menu/inbox/ClientMessageFactory.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "game/model/records/core/DatabaseMessage.h"

namespace Kelvo {

KELVO_REGISTER(ClientMessageFactory);

namespace {

using Maker = std::function<Engine::Ref<ClientMessage>()>;

template <class T>
Maker MakerOf() {
    return [] { return Engine::New<T>().template As<ClientMessage>(); };
}

const std::map<ClientMessageType, Maker>& Kinds() {
    // Built on the first call and reused afterwards. A new message kind needs an entry here, or
    // its records end in the error below.
    static const std::map<ClientMessageType, Maker> kinds = {
        {ClientMessageType::Message, MakerOf<ClientMessage>()},
        {ClientMessageType::AcceptedToAlliance, MakerOf<AcceptedToAllianceClientMessage>()},
        {ClientMessageType::NewHeroMessage, MakerOf<NewHeroClientMessage>()},
        {ClientMessageType::KickedFromAlliance, MakerOf<KickedFromAllianceClientMessage>()},
    };
    return kinds;
}

}  // namespace

Engine::Ref<ClientMessage> ClientMessageFactory::Create(const Engine::Ref<DatabaseMessage>& record) const {
    // The enum has a fixed underlying type, so a number outside its values is still a valid cast
    // and simply misses in the table.
    const auto type = static_cast<ClientMessageType>(record->type);
    const auto found = Kinds().find(type);
    if (found == Kinds().end()) {
        const std::string name = Engine::TypeOf<ClientMessageType>().EnumName(record->type);
        Engine::Log::Error("Can not find {}", name.empty() ? std::to_string(record->type) : name);
        return {};
    }
    auto message = found->second();
    // Must precede handing the message out, since its accessors read the record set here.
    message->Initialize(record, m_Services);
    return message;
}

}  // namespace Kelvo
