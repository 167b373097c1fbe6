#pragma once
#include "game/liveops/offers/triggers/StimPackMotivationTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

/// Fires when the dark zone's tired-hero dialog closes and no dark-zone stimulation pack is left.
// TODO(offers): also after a lost dark-zone game that left a hero of the team without stamina, once the dark zone's
// end request is published.
class DarkZoneMotivationTrigger
    : public StimPackMotivationTrigger<DarkZoneTiredDialogDismissedEvent, CurrencyType::DarkZoneStimulationPack> {
public:
    static constexpr const char* kId = "DarkZoneStimPack";
    using StimPackMotivationTrigger::StimPackMotivationTrigger;
};

}  // namespace Kelvo
