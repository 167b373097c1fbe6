#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/menu/inbox/ClientMessage.h"

namespace Kelvo {

class DatabaseMessage;

/// Makes the message object of a record, of the class its "type" names.
class ClientMessageFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<ClientMessageFactory>& type) { type.Name("Kelvo::ClientMessageFactory"); }
    explicit ClientMessageFactory(ClientMessageServices services = {}) : m_Services(std::move(services)) {}

    /// Null, with an error line, for a type that names no kind.
    Engine::Ref<ClientMessage> Create(const Engine::Ref<DatabaseMessage>& record) const;

private:
    ClientMessageServices m_Services;
};

}  // namespace Kelvo
