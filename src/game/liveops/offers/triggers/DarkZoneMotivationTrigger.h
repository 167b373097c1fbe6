#pragma once
#include "game/liveops/offers/triggers/StimPackMotivationTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

class DarkZoneManager;
class EndDarkZoneGameAction;

/// Fires when the dark zone's tired-hero dialog closes and no dark-zone stimulation pack is left, or when a lost
/// dark-zone game left a hero of its team without stamina: then the offer shows after the zone's end screen.
class DarkZoneMotivationTrigger
    : public StimPackMotivationTrigger<DarkZoneTiredDialogDismissedEvent, CurrencyType::DarkZoneStimulationPack> {
public:
    static constexpr const char* kId = "DarkZoneStimPack";
    DarkZoneMotivationTrigger(Engine::Ref<Wallet> wallet, Tarnwick::Core::EventAggregator* aggregator,
                              Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info,
                              Engine::Ref<DarkZoneManager> darkZone);

private:
    void OnGameEnded(const EndDarkZoneGameAction& end);

    Engine::Ref<DarkZoneManager> m_DarkZone;
};

}  // namespace Kelvo
