#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/offers/OfferTriggerInfo.h"

namespace Kelvo {

class CardInventory;
class DarkZoneManager;
class EnergyManager;
class EventCycleManager;
class HeroManager;
class IOfferTrigger;
class KelvoAnalyticsManager;
class PlayerDetailManager;
class VipManager;
class Wallet;
class PlayerManager;
namespace Alliances {
class AlliancePowerFightManager;
}  // namespace Alliances
namespace RegularEvents {
class EventsManager;
}
namespace PVP {
class PlayerVsPlayerManager;
}  // namespace PVP
namespace Offers {
class HeroOfferTriggerExecutionTournament;
class OffersManager;
}  // namespace Offers

/// The models the trigger kinds watch; each may be missing where its feature is not loaded.
struct OfferTriggerSources {
    Engine::Ref<HeroManager> heroes;
    Engine::Ref<CardInventory> cards;
    Engine::Ref<KelvoAnalyticsManager> analytics;
    Engine::Ref<VipManager> vip;
    Engine::Ref<PlayerManager> players;
    Engine::Ref<Offers::HeroOfferTriggerExecutionTournament> tournament;
    Engine::Ref<EventCycleManager> cycles;
    Engine::Ref<DarkZoneManager> darkZone;
    Engine::Ref<RegularEvents::EventsManager> events;
    Engine::Ref<Alliances::AlliancePowerFightManager> powerFight;
    Engine::Ref<PVP::PlayerVsPlayerManager> versus;
};

/// Makes the live trigger of an offer's trigger description, by its id.
class OfferTriggerFactory : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OfferTriggerFactory>& type) {
        type.Name("Kelvo::OfferTriggerFactory").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<EnergyManager>> energy,
                   Engine::Optional<Engine::Ref<HeroManager>> heroes = {},
                   Engine::Optional<Engine::Ref<CardInventory>> cards = {},
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics = {},
                   Engine::Optional<Engine::Ref<VipManager>> vip = {},
                   Engine::Optional<Engine::Ref<PlayerManager>> players = {},
                   Engine::Optional<Engine::Ref<Offers::HeroOfferTriggerExecutionTournament>> tournament = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> cycles = {},
                   Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events = {},
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight = {},
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus = {});
    /// The manager whose hero packs the hero triggers count.
    void SetOffersManager(Engine::Weak<Offers::OffersManager> offers) { m_Offers = std::move(offers); }

    /// None, logged, for a description without an id; an id no kind has gives a trigger fired at once. Throws for
    /// a parameter its kind cannot read.
    Engine::Ref<IOfferTrigger> CreateTrigger(const OfferTriggerInfo& info) const;

private:
    /// The kinds that wait for a published event of the game; none for another id.
    Engine::Ref<IOfferTrigger> CreateEventTrigger(const OfferTriggerInfo& info) const;
    /// The kinds that follow the player's progress (the live events' points and tiers, a hero or item short of
    /// bucks, capsules or catalysts, the account's age); none for another id.
    Engine::Ref<IOfferTrigger> CreateProgressTrigger(const OfferTriggerInfo& info) const;
    /// The kinds that watch a model's own events; none for another id.
    Engine::Ref<IOfferTrigger> CreateModelTrigger(const OfferTriggerInfo& info) const;

    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<EnergyManager> m_Energy;
    OfferTriggerSources m_Sources;
    Engine::Weak<Offers::OffersManager> m_Offers;
};

}  // namespace Kelvo
