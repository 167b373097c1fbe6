#pragma once
#include <string>

#include "engine/core/Type.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/modes/arena/ArenaModeManager.h"

namespace Kelvo {

/// The daily arena: owns the player's arena data and feeds it from every player-data reply.
// TODO(arena): the current mission, the rank look-ups, the play flow and "endarenagame" once the arena screens
// exist; until then the arena is read, never played.
class ArenaManager : public ArenaModeManagerOf<ArenaData, ArenaStringConstants> {
public:
    static void Describe(Engine::Type<ArenaManager>& type);

protected:
    int32_t dataOrder() const override { return PlayerManager::kDefaultOrder; }
    std::string textTableName() const override { return "ArenaStringConstants"; }
    void Feed(const GetKelvoDataResult& reply) override;
};

}  // namespace Kelvo
