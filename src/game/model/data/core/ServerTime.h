#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/ServerTimeData.h"

namespace Kelvo {

/// The data model of the player's record: the server's clock at the time of the reply, and the player's day change.
class ServerTime : public Tarnwick::Core::DataAccessObject<ServerTime, ServerTimeData> {
public:
    static void Describe(Engine::Type<ServerTime>& type) { type.Name("Kelvo::ServerTime"); }
};

}  // namespace Kelvo
