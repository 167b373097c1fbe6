#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"

namespace Kelvo::Local {

/// The kinds of live event the server schedules: their names, rules a new player can score, tiers and rank bands.
class EventTemplates {
public:
    /// The solo event of a cycle's day; the kinds take turns. `secondary` pays in the seasonal cycle's tokens.
    static Engine::Ref<RegularEvents::EventDefinitionDataRaw> Solo(int32_t day, bool secondary);
    static Engine::Ref<RegularEvents::EventDefinitionDataRaw> Alliance(bool secondary);
};

}  // namespace Kelvo::Local
