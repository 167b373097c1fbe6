/*
 * Registers the stored section "portraitData" at program start with kFirstHero selected;
 * PlayerScoreBoard reads the stored selection as the icon of a player's row.
 */
#include "game/model/records/core/PortraitDataRaw.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerSections.h"

// The portrait: the first hero's.
namespace Kelvo::Local {

namespace {

Engine::Json StartingPortrait(const EndpointCall&) {
    PortraitDataRaw record;
    record.selected = kFirstHero;
    return RecordJson(record);
}

const StoredSection portraitDataSection("portraitData", StartingPortrait);

}  // namespace

}  // namespace Kelvo::Local
