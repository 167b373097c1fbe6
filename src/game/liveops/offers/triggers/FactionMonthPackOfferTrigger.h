#pragma once
#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

/// Fires when the primary event cycle of the trigger's faction is first presented; the faction month pack reads
/// its faction from it.
class FactionMonthPackOfferTrigger : public EventOfferTrigger<ShownFirstTimeFactionCycleDialogEvent> {
public:
    static constexpr const char* kId = "FactionMonthEvent";
    FactionMonthPackOfferTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                 Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
        : EventOfferTrigger(aggregator, std::move(playerDetail), info),
          m_Faction(ConfigParsing::GetFaction(info.param1, true)) {}

    Faction faction() const { return m_Faction; }

private:
    void OnEvent(const Engine::Ref<ShownFirstTimeFactionCycleDialogEvent>& event) override {
        if (event->faction() != m_Faction) return;
        ShowAfter("Kelvo::PrimaryEventCycleDialog");
        TryExecute();
    }

    Faction m_Faction = Faction::None;
};

}  // namespace Kelvo
