#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

// Heroes: a new player owns the first hero; every hero the table unlocks from the start came with the account, so
// each carries the time the player registered as its unlock time.
namespace Kelvo::Local {

namespace {

Engine::Json StartingHeroes(const EndpointCall&) {
    HeroesDataRaw record;
    record.AddHero(kFirstHero);
    return RecordJson(record);
}

/// Stamps the starting heroes that have no unlock time yet: a new player's, and those of accounts registered before
/// the server kept one for them.
bool StampStartingHeroes(EndpointCall& call, HeroesDataRaw& record) {
    bool stamped = false;
    for (const auto& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig")) {
        if (!row.unlocked()) continue;
        auto& hero = record.heroes[row.heroId()];
        if (!hero) hero = HeroDataRaw::CreateNewData();
        if (hero->unlockTime != 0) continue;
        hero->unlockTime = PlayerClock::InstallTimeOf(call);
        stamped = true;
    }
    return stamped;
}

const AmendedSection<HeroesDataRaw> heroesSection("heroes", StartingHeroes, StampStartingHeroes, true);

}  // namespace

}  // namespace Kelvo::Local
