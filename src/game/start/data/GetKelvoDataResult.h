#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/DescribedOnce.h"
#include "engine/core/Type.h"
#include "framework/server/requests/GetDataServerResult.h"

namespace Kelvo {

// The records are only named here: a unit that reads them includes their headers, and the many that only pass the
// reply on are spared compiling every record's description.
class DatabasePlayerData;
class ArenaDataRaw;
class EventCyclesDefinition;
class InboxDataRaw;
namespace Alliances {
class AlliancePowerFightDefinitionDataRaw;
class KelvoAllianceDataRaw;
}  // namespace Alliances
namespace HolidayArena {
class HolidayArenaDefinitionDataRaw;
}
namespace PVP {
class PlayerVsPlayerDefinitionDataRaw;
}
namespace Offers {
class OfferDataRaw;
}
namespace Sales {
class SaleDataRaw;
}

/// The reply of a player-data request: the player's record and the definitions of the timed modes. Every part may
/// be absent, and each data manager takes only its own.
class GetKelvoDataResult : public Tarnwick::Core::GetDataServerResult {
public:
    static void Describe(Engine::Type<GetKelvoDataResult>& type);

    Engine::Ref<DatabasePlayerData> playerData;
    Engine::Ref<Alliances::AlliancePowerFightDefinitionDataRaw> powerFight;
    Engine::Ref<ArenaDataRaw> arena;
    /// Start of the next arena; -1 when the reply has none.
    int64_t nextArenaTimestamp = -1;
    Engine::Ref<HolidayArena::HolidayArenaDefinitionDataRaw> holidayArena;
    /// The player's alliance; absent without one.
    Engine::Ref<Alliances::KelvoAllianceDataRaw> alliance;
    Engine::Ref<PVP::PlayerVsPlayerDefinitionDataRaw> versusDefinition;
    /// The sales the server defines now; none when the reply carries no list, which ends every sale.
    std::optional<std::vector<Engine::Ref<Sales::SaleDataRaw>>> sales;
    Engine::Ref<InboxDataRaw> inbox;
    /// The server's offers for the player; none when the reply carries no list, which leaves them as they were.
    std::optional<std::vector<Engine::Ref<Offers::OfferDataRaw>>> offers;
    /// The running event cycles with their live events; absent when the reply carries none.
    Engine::Ref<EventCyclesDefinition> eventCycles;
};

}  // namespace Kelvo

// Every data manager sees the reply; it is described once, in its own source file.
KELVO_DESCRIBED_ELSEWHERE(Kelvo::GetKelvoDataResult);
