#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/alliance/AllianceRecords.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/competition/EventsAllianceDataRaw.h"

namespace Kelvo::Alliances {

/// An alliance as the server sends it, with the game's settings, power, power fight, titans, tasks and events. The
/// power threshold, the power and the power-fight group travel as "autoJoinThreshold", "powerLevel" and "group".
class KelvoAllianceDataRaw : public Tarnwick::Core::AllianceDataRaw {
public:
    static void Describe(Engine::Type<KelvoAllianceDataRaw>& type) {
        type.Name("Kelvo::Alliances::KelvoAllianceDataRaw")
            .Base<Tarnwick::Core::AllianceDataRaw>()
            .Field("autoJoinThreshold", &KelvoAllianceDataRaw::requiredPower)
            .Field("powerLevel", &KelvoAllianceDataRaw::alliancePower)
            .Field("autoKick", &KelvoAllianceDataRaw::autoKick)
            .Field("autoKickDays", &KelvoAllianceDataRaw::autoKickDays)
            .Field("eventsData", &KelvoAllianceDataRaw::allianceEventsData)
            .Field("group", &KelvoAllianceDataRaw::powerFightGroup)
            .Field("powerFightPoints", &KelvoAllianceDataRaw::powerFightPoints)
            .Field("titansData", &KelvoAllianceDataRaw::titansData)
            .Field("tasks", &KelvoAllianceDataRaw::tasks);
    }
    int32_t requiredPower = 0;
    int32_t alliancePower = 0;
    bool autoKick = false;
    int32_t autoKickDays = 0;
    /// The alliance's points in its live events; none when the server sent none.
    Engine::Ref<RegularEvents::EventsAllianceDataRaw> allianceEventsData;
    int32_t powerFightGroup = 0;
    int32_t powerFightPoints = 0;
    Engine::Ref<TitansDataRaw> titansData;
    Engine::Ref<AllianceTasksDataRaw> tasks;
};

}  // namespace Kelvo::Alliances
