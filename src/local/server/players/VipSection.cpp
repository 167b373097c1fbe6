#include "game/model/records/core/VipDataRaw.h"
#include "local/server/players/PlayerSections.h"

// VIP: level 0 with no points.
namespace Kelvo::Local {

namespace {

Engine::Json StartingVip(const EndpointCall&) {
    VipDataRaw record;
    return RecordJson(record);
}

const StoredSection vipDataSection("vipData", StartingVip);

}  // namespace

}  // namespace Kelvo::Local
