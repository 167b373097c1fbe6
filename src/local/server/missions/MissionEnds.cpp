/*
 * Finishes a mission for its endpoint: it merges newly met enemies into the player's record and
 * builds the reply. The reply holds either a few named sections or, after a change of day, the
 * full player data with the time and event cycles.
 */
#include "local/server/missions/MissionEnds.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "game/model/records/core/EnemyIntroDataRaw.h"
#include "local/server/config/ConfigurationReply.h"
#include "local/server/events/EventCyclesReply.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/MissionRewards.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

// Each name is checked against the growing list, so one repeated within the same request is also
// added only once.
void MissionEnds::StoreIntroductions(EndpointCall& call) {
    auto introduced = PlayerRecords::Load<EnemyIntroDataRaw>(call, "introducedEnemies");
    for (const std::string& enemy : MissionForms::Texts(call.Field("introducedEnemies")))
        if (std::find(introduced->introducedAliens.begin(), introduced->introducedAliens.end(), enemy) ==
            introduced->introducedAliens.end())
            introduced->introducedAliens.push_back(enemy);
    PlayerRecords::Store(call, "introducedEnemies", *introduced);
}

void MissionEnds::Reply(EndpointCall& call, const MissionRewards& rewards, int64_t started,
                        std::initializer_list<const char*> sections) {
    // The day changed if the first local midnight after the start is not later than now: started
    // 23:50 and ended 00:05 counts, started 00:05 and ended 23:50 does not.
    const bool dayChanged = PlayerClock::NextMidnight(started, PlayerClock::UtcOffsetOf(call)) <= call.now ||
                            MissionForms::Flag(call.Field("requestNewData"));
    Engine::Json data = Engine::Json::Object();
    data["playerId"] = call.playerId;
    if (dayChanged) {
        ServerEndpoints::FillSections(call, data);
    } else {
        // A section the player has no record of is left out of the reply.
        for (const char* key : sections)
            if (auto record = PlayerSections::Read(call.database, call.playerId, key)) data[key] = std::move(*record);
    }
    call.reply["rewards"] = rewards.Reply();
    call.reply["midnightPassed"] = dayChanged;
    call.reply["playerData"] = std::move(data);
    if (dayChanged) {
        // Read back through the reply because data has been moved from by now. It relies on
        // FillSections having written a "time" section.
        call.reply["timeData"] = *call.reply.Find("playerData")->Find("time");
        // A new day may begin new cycles or end their events.
        EventCyclesReply::Add(call);
    }
    call.reply["reDownloadConfigs"] = ConfigurationReply::ReDownloadConfigs(call);
}

}  // namespace Kelvo::Local
