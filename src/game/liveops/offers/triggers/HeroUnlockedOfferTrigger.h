#pragma once
#include <string>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

class HeroManager;

/// Fires once the trigger's hero is unlocked: at once when it is already, else when it is unlocked.
class HeroUnlockedOfferTrigger : public EventOfferTrigger<HeroUnlockedEvent> {
public:
    static constexpr const char* kId = "UnlockedHero";
    HeroUnlockedOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, Engine::Ref<HeroManager> heroes,
                             Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~HeroUnlockedOfferTrigger() override;
    void Dispose() override;

private:
    void OnEvent(const Engine::Ref<HeroUnlockedEvent>& event) override;
    /// Fires when the roster has the hero unlocked; until the roster is built, waits for it.
    void CheckRoster();

    Engine::Ref<HeroManager> m_Heroes;
    std::string m_HeroId;
};

}  // namespace Kelvo
