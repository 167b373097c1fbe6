#pragma once
#include <string>

#include "engine/core/Type.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/tables/arena/HolidayArenaStringConstants.h"
#include "game/modes/arena/ArenaModeManager.h"

namespace Kelvo::HolidayArena {

/// The seasonal arena: owns the player's holiday arena data and feeds it from every player-data reply.
// TODO(arena): the theme's mission, allowed heroes, rank look-ups and play flow once its screens exist.
class HolidayArenaManager : public ArenaModeManagerOf<HolidayArenaData, HolidayArenaStringConstants> {
public:
    static void Describe(Engine::Type<HolidayArenaManager>& type);

protected:
    int32_t dataOrder() const override { return PlayerManager::kDefaultOrder + 1; }
    std::string textTableName() const override { return "HolidayArenaStringConstants"; }
    void Feed(const GetKelvoDataResult& reply) override;
};

}  // namespace Kelvo::HolidayArena
