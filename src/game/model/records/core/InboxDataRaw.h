#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseMessage.h"

namespace Kelvo {

/// The messages waiting in the player's inbox on the server.
class InboxDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<InboxDataRaw>& type) {
        type.Name("Kelvo::InboxDataRaw").IgnoreCase().Field("messages", &InboxDataRaw::messages);
    }
    std::vector<Engine::Ref<DatabaseMessage>> messages;
};

}  // namespace Kelvo
