/*
 * Turns an offer's trigger record into the live trigger object that its id names. CreateTrigger
 * asks three lookups in turn; each compares the id with the kId of the kinds it knows and gives an
 * empty reference when none matches, which passes the record on to the next. Construct has to run
 * first, because it stores the managers that the lookups hand to the triggers. Values that change
 * over time, such as event points and account age, are handed over as callables, so a trigger
 * reads them when it needs them.
 */
#include "game/liveops/offers/triggers/OfferTriggerFactory.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/offers/HeroOfferTriggerExecutionTournament.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/triggers/CatalystCardRequirementTrigger.h"
#include "game/liveops/offers/triggers/ConversionVipAvailabilityTrigger.h"
#include "game/liveops/offers/triggers/CurrencyPackAvailabilityTrigger.h"
#include "game/liveops/offers/triggers/DarkZoneMotivationTrigger.h"
#include "game/liveops/offers/triggers/DistrictUnlockedOfferTrigger.h"
#include "game/liveops/offers/triggers/EventHeroTrigger.h"
#include "game/liveops/offers/triggers/EventProgressOfferTrigger.h"
#include "game/liveops/offers/triggers/EventTokenThresholdTrigger.h"
#include "game/liveops/offers/triggers/FactionMonthPackOfferTrigger.h"
#include "game/liveops/offers/triggers/GoldOfferTrigger.h"
#include "game/liveops/offers/triggers/HeroCardsCollectedOfferTrigger.h"
#include "game/liveops/offers/triggers/HeroOfferTrigger.h"
#include "game/liveops/offers/triggers/HeroUnlockedOfferTrigger.h"
#include "game/liveops/offers/triggers/ImmediateOfferTrigger.h"
#include "game/liveops/offers/triggers/ItemCapsuleRequirementTrigger.h"
#include "game/liveops/offers/triggers/ItemCardsCollectedTrigger.h"
#include "game/liveops/offers/triggers/LowCurrencyOfferTrigger.h"
#include "game/liveops/offers/triggers/LowEnergyOfferTrigger.h"
#include "game/liveops/offers/triggers/LowTitanIntelTrigger.h"
#include "game/liveops/offers/triggers/MissionUnlockedTrigger.h"
#include "game/liveops/offers/triggers/NotEnoughAbyssalTicketsTrigger.h"
#include "game/liveops/offers/triggers/NotEnoughIntelOfferTrigger.h"
#include "game/liveops/offers/triggers/QuickWinTicketsOfferTrigger.h"
#include "game/liveops/offers/triggers/RaidMotivationTrigger.h"
#include "game/liveops/offers/triggers/ReachedEventTierTrigger.h"
#include "game/liveops/offers/triggers/SecondaryEventTokenThresholdTrigger.h"
#include "game/liveops/offers/triggers/StarterPackAvailabilityTrigger.h"
#include "game/liveops/offers/triggers/TeamLevelReachedOfferTrigger.h"
#include "game/liveops/offers/triggers/TimeSinceAccountRegisterOfferTrigger.h"
#include "game/liveops/offers/triggers/TitanMotivationTrigger.h"
#include "game/liveops/offers/triggers/VipLockHitOfferTrigger.h"
#include "game/liveops/offers/triggers/WinLoseStreakReachedOfferTrigger.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(OfferTriggerFactory);

namespace {

// True for an empty text as well, since all_of holds over no characters, so "" and "  " both count
// as a missing id. The lambda takes an unsigned char because isspace is undefined for the negative
// values that a plain char can hold for non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void OfferTriggerFactory::Construct(
    Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail, Engine::Optional<Engine::Ref<Wallet>> wallet,
    Engine::Optional<Engine::Ref<EnergyManager>> energy, Engine::Optional<Engine::Ref<HeroManager>> heroes,
    Engine::Optional<Engine::Ref<CardInventory>> cards, Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
    Engine::Optional<Engine::Ref<VipManager>> vip, Engine::Optional<Engine::Ref<PlayerManager>> players,
    Engine::Optional<Engine::Ref<Offers::HeroOfferTriggerExecutionTournament>> tournament,
    Engine::Optional<Engine::Ref<EventCycleManager>> cycles, Engine::Optional<Engine::Ref<DarkZoneManager>> darkZone,
    Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> events,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> powerFight,
    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus) {
    // These three are kept apart from m_Sources because many kinds share them; the player detail
    // goes to every trigger made here, which needs it for the level check.
    m_PlayerDetail = std::move(playerDetail.value);
    m_Wallet = std::move(wallet.value);
    m_Energy = std::move(energy.value);
    // The entries are matched by position, not by name, so this order has to stay in step with the
    // type of m_Sources. A new source must be added at the same place in both.
    m_Sources = {std::move(heroes.value),     std::move(cards.value),    std::move(analytics.value),
                 std::move(vip.value),        std::move(players.value),  std::move(tournament.value),
                 std::move(cycles.value),     std::move(darkZone.value), std::move(events.value),
                 std::move(powerFight.value), std::move(versus.value)};
}

Engine::Ref<IOfferTrigger> OfferTriggerFactory::CreateTrigger(const OfferTriggerInfo& info) const {
    // A blank id is the one case handled here that gives an empty reference, so callers have to
    // test the result before using it.
    if (IsBlank(info.id)) {
        Engine::Log::Error("trigger data is missing id");
        return {};
    }
    // The first lookup that knows the id wins, and the later ones are not asked.
    if (auto trigger = CreateModelTrigger(info)) return trigger;
    if (auto trigger = CreateEventTrigger(info)) return trigger;
    if (auto trigger = CreateProgressTrigger(info)) return trigger;
    // ImmediateOfferTrigger::kId is compared nowhere in the lookups, so that id arrives here
    // together with every id they do not know. A new kind therefore has to be added to one of the
    // lookups; until then its offers get a trigger that has fired from the start.
    return Engine::New<ImmediateOfferTrigger>(m_PlayerDetail, info);
}

// Makes the kinds that work from managers handed to them and take no event bus. A manager that is
// absent is passed on as it is: LowCurrencyOfferTrigger and LowEnergyOfferTrigger, for example,
// test theirs and then do not subscribe.
Engine::Ref<IOfferTrigger> OfferTriggerFactory::CreateModelTrigger(const OfferTriggerInfo& info) const {
    const std::string& id = info.id;
    // No currency is passed, so the constructor's default, CurrencyType::Soft, applies.
    // LowTitanIntelTrigger below chooses its own currency, which is why the two calls look alike.
    if (id == LowCurrencyOfferTrigger::kId) return Engine::New<LowCurrencyOfferTrigger>(m_Wallet, m_PlayerDetail, info);
    if (id == LowTitanIntelTrigger::kId) return Engine::New<LowTitanIntelTrigger>(m_Wallet, m_PlayerDetail, info);
    if (id == LowEnergyOfferTrigger::kId) return Engine::New<LowEnergyOfferTrigger>(m_Energy, m_PlayerDetail, info);
    if (id == TeamLevelReachedOfferTrigger::kId) return Engine::New<TeamLevelReachedOfferTrigger>(m_PlayerDetail, info);
    if (id == HeroCardsCollectedOfferTrigger::kId)
        return Engine::New<HeroCardsCollectedOfferTrigger>(m_Sources.cards, m_PlayerDetail, info);
    if (id == ItemCardsCollectedTrigger::kId)
        return Engine::New<ItemCardsCollectedTrigger>(m_Sources.cards, m_PlayerDetail, info);
    // The closure keeps its own copy of the manager reference instead of capturing the factory,
    // and asks for the data at each call, so a trigger made before the data is there can still
    // find it later. It gives null without a manager or data. The pointer is borrowed and carries
    // no ownership, so it should be used at once and not stored.
    const EventTokenThresholdTrigger::Cycles cycles = [manager = m_Sources.cycles]() -> const EventCyclesData* {
        return manager ? manager->data().get() : nullptr;
    };
    if (id == EventTokenThresholdTrigger::kId)
        return Engine::New<EventTokenThresholdTrigger>(cycles, m_Wallet, m_PlayerDetail, info);
    if (id == SecondaryEventTokenThresholdTrigger::kId)
        return Engine::New<SecondaryEventTokenThresholdTrigger>(cycles, m_Wallet, m_PlayerDetail, info);
    if (id == WinLoseStreakReachedOfferTrigger::kId)
        return Engine::New<WinLoseStreakReachedOfferTrigger>(m_Sources.analytics, m_PlayerDetail, info);
    // Empty means only that this lookup does not know the id; CreateTrigger goes on to
    // CreateEventTrigger.
    return {};
}

// Asked last, just before the immediate fallback. Kinds that take the bus get the factory's own
// aggregator as a plain pointer, which gives them no share in its ownership.
Engine::Ref<IOfferTrigger> OfferTriggerFactory::CreateProgressTrigger(const OfferTriggerInfo& info) const {
    auto* bus = &eventAggregator();
    if (info.id == EventProgressOfferTrigger::kId) {
        // Gives the points the event has at the time of the call, or nothing when the events
        // manager, its data or the event itself is missing. Keeping "nothing" apart from 0 lets
        // the trigger tell an unknown event from one without points.
        const auto points = [events = m_Sources.events](const std::string& eventId) -> std::optional<int32_t> {
            const auto event = events && events->data() ? events->data()->GetEvent(eventId) : nullptr;
            return event ? std::optional<int32_t>(event->eventPoints()) : std::nullopt;
        };
        return Engine::New<EventProgressOfferTrigger>(bus, points, m_PlayerDetail, info);
    }
    if (info.id == ReachedEventTierTrigger::kId)
        return Engine::New<ReachedEventTierTrigger>(m_Sources.events, m_PlayerDetail, info);
    if (info.id == EventHeroTrigger::kId)
        return Engine::New<EventHeroTrigger>(
            EventHeroTrigger::Collaborators{m_Sources.events, m_Sources.heroes, m_Sources.tournament}, m_PlayerDetail,
            info);
    if (info.id == ItemCapsuleRequirementTrigger::kId)
        return Engine::New<ItemCapsuleRequirementTrigger>(bus, m_PlayerDetail, info);
    if (info.id == CatalystCardRequirementTrigger::kId)
        return Engine::New<CatalystCardRequirementTrigger>(bus, m_PlayerDetail, info);
    if (info.id == CurrencyPackAvailabilityTrigger::kId)
        return Engine::New<CurrencyPackAvailabilityTrigger>(bus, m_Sources.heroes, m_Wallet, m_PlayerDetail, info);
    if (info.id == BucksTrackingOfferTrigger::kId)
        return Engine::New<BucksTrackingOfferTrigger>(bus, m_Sources.heroes, m_Wallet, m_PlayerDetail, info);
    if (info.id == TimeSinceAccountRegisterOfferTrigger::kId) {
        // The age is worked out anew at each call as server time minus register time, so it grows
        // while the trigger lives. A clock at 1000.9 and a registration at 400 give 1000 - 400 =
        // 600, since the fraction is dropped first.
        const auto age = [players = m_Sources.players]() -> int64_t {
            const auto login = players ? players->playerLoginInfo() : nullptr;
            const auto& clock = players ? players->serverTime() : nullptr;
            // Without login info or a server clock the age is 0, so an account whose age cannot be
            // told counts as just registered.
            if (!login || !clock) return 0;
            return static_cast<int64_t>(std::floor(clock->currentTimeStamp())) - login->registerTimestamp;
        };
        return Engine::New<TimeSinceAccountRegisterOfferTrigger>(bus, age, m_PlayerDetail, info);
    }
    return {};
}

// Asked second, after the model kinds. All kinds made here receive the event bus, though its place
// among the arguments differs from kind to kind.
Engine::Ref<IOfferTrigger> OfferTriggerFactory::CreateEventTrigger(const OfferTriggerInfo& info) const {
    const std::string& id = info.id;
    auto* bus = &eventAggregator();
    // m_Offers is not among the members that Construct fills, so this kind receives whatever that
    // member holds at the time of the call. The collaborators are given by position and must
    // follow the order of the struct's fields.
    if (id == HeroOfferTrigger::kId)
        return Engine::New<HeroOfferTrigger>(
            bus,
            HeroOfferTrigger::Collaborators{m_Sources.heroes, m_Sources.players, m_Offers, m_Sources.tournament,
                                            m_Sources.powerFight, m_Sources.versus},
            m_PlayerDetail, info);
    // The wallet stands before the bus here, as it does for the quick-win, dark zone, raid and
    // titan kinds below. CurrencyPackAvailabilityTrigger and BucksTrackingOfferTrigger in the
    // other lookup take the bus first.
    if (id == GoldOfferTrigger::kId) return Engine::New<GoldOfferTrigger>(m_Wallet, bus, m_PlayerDetail, info);
    if (id == QuickWinTicketsOfferTrigger::kId)
        return Engine::New<QuickWinTicketsOfferTrigger>(m_Wallet, bus, m_PlayerDetail, info);
    // The currency is left to the constructor's default, CurrencyType::Intel.
    if (id == NotEnoughIntelOfferTrigger::kId)
        return Engine::New<NotEnoughIntelOfferTrigger>(bus, m_PlayerDetail, info);
    if (id == DistrictUnlockedOfferTrigger::kId)
        return Engine::New<DistrictUnlockedOfferTrigger>(bus, m_PlayerDetail, info);
    if (id == StarterPackAvailabilityTrigger::kId)
        return Engine::New<StarterPackAvailabilityTrigger>(bus, m_PlayerDetail, info);
    if (id == MissionUnlockedTrigger::kId) return Engine::New<MissionUnlockedTrigger>(bus, m_PlayerDetail, info);
    // The trigger may come back already fired when the roster has the hero unlocked, so its
    // Triggered event may have been raised before the caller gets the reference.
    if (id == HeroUnlockedOfferTrigger::kId)
        return Engine::New<HeroUnlockedOfferTrigger>(bus, m_Sources.heroes, m_PlayerDetail, info);
    if (id == VipLockHitOfferTrigger::kId) return Engine::New<VipLockHitOfferTrigger>(bus, m_PlayerDetail, info);
    if (id == ConversionVipAvailabilityTrigger::kId)
        return Engine::New<ConversionVipAvailabilityTrigger>(bus, m_Sources.vip, m_PlayerDetail, info);
    if (id == FactionMonthPackOfferTrigger::kId)
        return Engine::New<FactionMonthPackOfferTrigger>(bus, m_PlayerDetail, info);
    if (id == NotEnoughAbyssalTicketsTrigger::kId)
        return Engine::New<NotEnoughAbyssalTicketsTrigger>(bus, m_PlayerDetail, info);
    if (id == DarkZoneMotivationTrigger::kId)
        return Engine::New<DarkZoneMotivationTrigger>(m_Wallet, bus, m_PlayerDetail, info, m_Sources.darkZone);
    if (id == RaidMotivationTrigger::kId)
        return Engine::New<RaidMotivationTrigger>(m_Wallet, bus, m_PlayerDetail, info);
    if (id == TitanMotivationTrigger::kId)
        return Engine::New<TitanMotivationTrigger>(m_Wallet, bus, m_PlayerDetail, info);
    // No match here sends CreateTrigger on to CreateProgressTrigger.
    return {};
}

}  // namespace Kelvo
