#pragma once
#include "game/liveops/offers/triggers/StimPackMotivationTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

/// Fires when the titan-scared hero dialog closes and no titan stimulation pack is left.
class TitanMotivationTrigger
    : public StimPackMotivationTrigger<TitanScaredHeroDismissedEvent, CurrencyType::TitanStimulationPack> {
public:
    static constexpr const char* kId = "TitanStimPack";
    using StimPackMotivationTrigger::StimPackMotivationTrigger;
};

}  // namespace Kelvo
