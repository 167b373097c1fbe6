#include "game/model/records/progression/HeroesDataRaw.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerSections.h"

// Heroes: a new player owns the first hero, unlocked at registration.
namespace Kelvo::Local {

namespace {

Engine::Json StartingHeroes(const EndpointCall& call) {
    HeroesDataRaw record;
    record.AddHero(kFirstHero);
    record.heroes.at(kFirstHero)->unlockTime = call.now;
    return RecordJson(record);
}

const StoredSection heroesSection("heroes", StartingHeroes);

}  // namespace

}  // namespace Kelvo::Local
