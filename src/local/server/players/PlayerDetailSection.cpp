#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The profile: a new player is at the first level with no name chosen yet.
namespace Kelvo::Local {

namespace {

Engine::Json StartingPlayerDetail(const EndpointCall&) {
    PlayerDetailDataRaw record;
    return RecordJson(record);
}

const StoredSection playerSection("player", StartingPlayerDetail);

}  // namespace

}  // namespace Kelvo::Local
