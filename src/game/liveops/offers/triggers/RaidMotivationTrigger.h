#pragma once
#include "game/liveops/offers/triggers/StimPackMotivationTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

/// Fires when the demotivated raid-hero dialog closes and no raid stimulation pack is left.
class RaidMotivationTrigger
    : public StimPackMotivationTrigger<DemotivatedRaidHeroDismissedEvent, CurrencyType::RaidStimulationPack> {
public:
    static constexpr const char* kId = "RaidStimPack";
    using StimPackMotivationTrigger::StimPackMotivationTrigger;
};

}  // namespace Kelvo
