#pragma once
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseMessage.h"

namespace Kelvo {

/// The inbox messages the player archived, by message id.
class MessageArchiveDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<MessageArchiveDataRaw>& type) {
        type.Name("Kelvo::MessageArchiveDataRaw").IgnoreCase().Field("messages", &MessageArchiveDataRaw::messages);
    }

    std::map<std::string, Engine::Ref<DatabaseMessage>> messages;
};

}  // namespace Kelvo
