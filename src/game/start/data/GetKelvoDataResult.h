#pragma once
#include <cstdint>

#include "engine/core/Type.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

/// The reply of a player-data request: the player's record and the definitions of the timed modes. Every part may
/// be absent, and each data manager takes only its own.
class GetKelvoDataResult : public Tarnwick::Core::GetDataServerResult {
public:
    static void Describe(Engine::Type<GetKelvoDataResult>& type) {
        type.Name("Kelvo::GetKelvoDataResult")
            .Base<Tarnwick::Core::GetDataServerResult>()
            .Field("playerData", &GetKelvoDataResult::playerData)
            .Field("powerFight", &GetKelvoDataResult::powerFight)
            .Field("arena", &GetKelvoDataResult::arena)
            .Field("nextArenaTimestamp", &GetKelvoDataResult::nextArenaTimestamp)
            .Field("holidayArena", &GetKelvoDataResult::holidayArena);
    }

    Engine::Ref<DatabasePlayerData> playerData;
    Engine::Ref<Alliances::AlliancePowerFightDefinitionDataRaw> powerFight;
    Engine::Ref<ArenaDataRaw> arena;
    /// Start of the next arena; -1 when the reply has none.
    int64_t nextArenaTimestamp = -1;
    Engine::Ref<HolidayArena::HolidayArenaDefinitionDataRaw> holidayArena;
    // TODO(inbox, offers, sales, alliances, versus, events): the reply's "inbox", "offers", "sales", "alliance",
    // "versusDefinition" and "eventCycles"; a mission-end reply then passes its offers, sales and alliance on too.
};

}  // namespace Kelvo
