#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/InboxDataRaw.h"

namespace Kelvo {

/// The data model of the player's inbox on the server.
class InboxData : public Tarnwick::Core::DataAccessObject<InboxData, InboxDataRaw> {
public:
    static void Describe(Engine::Type<InboxData>& type) { type.Name("Kelvo::InboxData"); }
};

}  // namespace Kelvo
