/*
 * Holds the one description of the player-data reply, tying field names to members on top of what
 * the base result describes. The record headers are included here because the reply's own header
 * only forward-declares those types.
 */
#include "game/start/data/GetKelvoDataResult.h"

#include "game/model/records/alliances/AlliancePowerFightDefinitionDataRaw.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/InboxDataRaw.h"
#include "game/model/records/store/OfferDataRaw.h"
#include "game/model/records/store/SaleDataRaw.h"

namespace Kelvo {

void GetKelvoDataResult::Describe(Engine::Type<GetKelvoDataResult>& type) {
    // The strings are independent of the C++ identifiers, so renaming a member must leave its
    // string alone. A new member needs its own entry here, and its record's header above if it is
    // a new type.
    type.Name("Kelvo::GetKelvoDataResult")
        .Base<Tarnwick::Core::GetDataServerResult>()
        .Field("playerData", &GetKelvoDataResult::playerData)
        .Field("powerFight", &GetKelvoDataResult::powerFight)
        .Field("arena", &GetKelvoDataResult::arena)
        .Field("nextArenaTimestamp", &GetKelvoDataResult::nextArenaTimestamp)
        .Field("holidayArena", &GetKelvoDataResult::holidayArena)
        .Field("alliance", &GetKelvoDataResult::alliance)
        .Field("versusDefinition", &GetKelvoDataResult::versusDefinition)
        .Field("sales", &GetKelvoDataResult::sales)
        .Field("inbox", &GetKelvoDataResult::inbox)
        .Field("offers", &GetKelvoDataResult::offers)
        .Field("eventCycles", &GetKelvoDataResult::eventCycles);
}

}  // namespace Kelvo

// Counterpart of KELVO_DESCRIBED_ELSEWHERE in the header; it stands outside the namespace and so
// names the type in full.
KELVO_DESCRIBED_HERE(Kelvo::GetKelvoDataResult);
