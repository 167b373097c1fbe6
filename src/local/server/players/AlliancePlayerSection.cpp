#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Alliance membership: none; the record carries the empty titan and task states.
namespace Kelvo::Local {

namespace {

Engine::Json StartingAlliancePlayer(const EndpointCall&) {
    Alliances::KelvoAlliancePlayerDataRaw record;
    record.titansData = Engine::New<Alliances::PlayerTitansDataRaw>();
    record.tasksData = Engine::New<Alliances::PlayerAllianceTasksDataRaw>();
    return RecordJson(record);
}

const StoredSection alliancePlayerDataSection("alliancePlayerData", StartingAlliancePlayer);

}  // namespace

}  // namespace Kelvo::Local
