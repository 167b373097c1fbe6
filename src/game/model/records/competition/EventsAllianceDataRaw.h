#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::RegularEvents {

/// An alliance's points in one alliance event: each member's and the total.
class EventAllianceDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventAllianceDataRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventAllianceDataRaw")
            .IgnoreCase()
            .Field("playerEventPoints", &EventAllianceDataRaw::playerEventPoints)
            .Field("pointsTotal", &EventAllianceDataRaw::pointsTotal);
    }

    std::map<std::string, int32_t> playerEventPoints;
    int32_t pointsTotal = 0;
};

/// An alliance's points in each alliance event, by event id.
class EventsAllianceDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventsAllianceDataRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventsAllianceDataRaw")
            .IgnoreCase()
            .Field("allianceEvents", &EventsAllianceDataRaw::allianceEvents);
    }

    std::map<std::string, Engine::Ref<EventAllianceDataRaw>> allianceEvents;
};

}  // namespace Kelvo::RegularEvents
