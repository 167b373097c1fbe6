/*
 * Gathers the carousel's cards from the live managers on request and announces when the set may
 * have changed. InitAsync loads the seen flags and then subscribes to server replies, purchases
 * and manager events, which all end in NumberOfFeaturesChanged. That event carries no cards: a
 * listener calls FeaturesToShow to get a new list. Each Add method contributes its cards if its
 * manager is present and its condition holds, and SortAndCut then orders the list by the records'
 * sorting numbers.
 */
#include "game/menu/features/section/FeatureSectionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/features/section/FeatureSectionData.h"
#include "game/menu/support/rating/StoreRatingManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/inbox/InboxCommands.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(FeatureSectionManager);

using State = DailyGoldManager::State;

void FeatureSectionManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                      Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                                      Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                      Engine::Optional<Engine::Ref<StoreRatingManager>> storeRatingManager,
                                      Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                      Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                                      Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                                      Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager,
                                      Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                      Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                      Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyManager,
                                      Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager) {
    // The configurations, persistence module and managers are only stored here; subscriptions wait
    // for InitAsync. The optional managers may be null, and the code that uses them checks for it.
    // The persistence module is required, since InitAsync dereferences it.
    m_Configurations = std::move(configurations);
    m_PersistenceModule = std::move(persistenceModule);
    m_TutorialManager = std::move(tutorialManager.value);
    m_StoreRatingManager = std::move(storeRatingManager.value);
    m_OffersManager = std::move(offersManager.value);
    m_SalesManager = std::move(salesManager.value);
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_UnlockManager = std::move(unlockManager.value);
    m_PlayerManager = std::move(playerManager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_HeroAssemblyManager = std::move(heroAssemblyManager.value);
    m_AdvertisementManager = std::move(advertisementManager.value);
}

Engine::Task<> FeatureSectionManager::InitAsync() {
    // The seen flags are loaded before any subscription is made, so a listener that asks for the
    // cards in answer to an event already gets them sorted by the stored flags.
    m_Data = Engine::New<FeatureSectionData>();
    m_Data->Construct(m_PersistenceModule);
    m_Data->Load(m_PersistenceModule->Load<FeatureSectionDataRaw>());
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &FeatureSectionManager::OnPlayerData));
    disposables().Add(
        eventAggregator().Subscribe<BuyOfferAction>(this, [this](const Engine::Ref<BuyOfferAction>&) { OnChanged(); }));
    // Showing the rating dialog can change whether the rate-us card is due, so the command that
    // records it counts as a change.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<RateUsDialogShownCommand>>(
        this, [this](const auto&) { OnChanged(); }));
    ConnectManagers(true);
    co_await GameManager::InitAsync();
}

void FeatureSectionManager::Dispose() {
    GameManager::Dispose();
    // The manager events are not held by the disposables, so they have to be removed by hand; a
    // handler left behind would point at a disposed manager.
    ConnectManagers(false);
}

// One list serves both connecting and disconnecting, so an event added here is also removed with
// the same handler. A new manager event belongs in this method rather than in InitAsync.
void FeatureSectionManager::ConnectManagers(bool connect) {
    const auto link = [this, connect](auto& event, auto handler) {
        if (connect)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    if (m_SalesManager) link(m_SalesManager->SalesChanged, &FeatureSectionManager::OnChanged);
    if (m_DailyGoldManager) {
        link(m_DailyGoldManager->PurchasedInAp, &FeatureSectionManager::OnChanged);
        // This event passes a bool, hence its own handler, which ignores the value.
        link(m_DailyGoldManager->ClaimedReward, &FeatureSectionManager::OnClaimed);
        link(m_DailyGoldManager->ClaimedYesterdayReward, &FeatureSectionManager::OnChanged);
    }
    if (m_OffersManager) link(m_OffersManager->OffersGenerated, &FeatureSectionManager::OnChanged);
    if (m_HeroAssemblyManager) link(m_HeroAssemblyManager->OperationEnded, &FeatureSectionManager::OnChanged);
    // The cycle events belong to the manager's data object, so that must exist as well as the
    // manager.
    if (m_EventCycleManager && m_EventCycleManager->data()) {
        link(m_EventCycleManager->data()->SecondaryEventCycleStart, &FeatureSectionManager::OnChanged);
        link(m_EventCycleManager->data()->SecondaryEventCycleEnd, &FeatureSectionManager::OnChanged);
    }
}

void FeatureSectionManager::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    if (m_PlayerManager && m_PlayerManager->serverTime()) {
        const auto midnight = m_PlayerManager->serverTime()->midnight();
        // A different server midnight means a new day, so the claim card counts as unseen again.
        // Replies within the same day leave the flag alone. Without a player manager or server
        // time, both the flag and the remembered midnight stay as they are.
        if (midnight != m_LastMidnight) m_WasDailyGoldClaimedSeenToday = false;
        m_LastMidnight = midnight;
    }
    // Raised for every player data reply, new day or not, and after the reset, so listeners that
    // rebuild the list sort the claim card by the fresh flag.
    NumberOfFeaturesChanged.Raise();
}

FeatureSectionManager::Features FeatureSectionManager::FeaturesToShow() {
    Features features;
    // Without a tutorial manager the check is skipped and the cards are shown.
    if (m_TutorialManager && !m_TutorialManager->allTutorialsComplete()) {
        Engine::Log::Info("FeatureSection Player is in tutorial - show nothing in feature widget");
        return features;
    }
    // The order of these calls matters: cards with equal sorting numbers stay in it. That is why
    // the event cycles are added in two passes, the primary one before the rate-us card and the
    // sales, the secondary one after them.
    AddEventCrate(features);
    AddDailyGold(features);
    AddHeroAssembly(features);
    AddOffers(features);
    AddEventCycles(features, true);
    AddRateUs(features);
    AddSales(features);
    AddEventCycles(features, false);
    AddNoAds(features);
    // Tops up a sparse carousel: with no card or just one, the hero crate is added, so outside the
    // tutorials the list is never empty. It has to come before the sort, which then places it by
    // its own weight.
    if (features.size() <= 1) features.push_back(Engine::New<HeroCrateFeatureData>(m_Configurations.get(), this));
    SortAndCut(features);
    return features;
}

void FeatureSectionManager::SortAndCut(Features& features) {
    // Equal numbers keep the order they were gathered in.
    std::vector<std::pair<int32_t, size_t>> keys;
    // The number is negated so that an ascending sort puts the highest first, and the index breaks
    // ties. Numbers 5, 9, 5 give the keys (-5,0), (-9,1), (-5,2), which sort to cards 1, 0, 2.
    // Each number is read once, so the seen flags are not looked up again during the sort.
    for (size_t i = 0; i < features.size(); ++i) keys.emplace_back(-features[i]->sortingNumber(), i);
    std::sort(keys.begin(), keys.end());
    Features sorted;
    for (const auto& key : keys) sorted.push_back(features[key.second]);
    features = std::move(sorted);
    if (features.size() <= MAX_COUNT) return;
    Engine::Log::Info("FeatureSection having excess {}, removing.", features.size());
    // The list is already sorted, so cutting the tail drops the lowest cards: of 12, the last 2
    // go.
    features.resize(MAX_COUNT);
}

std::string FeatureSectionManager::LogLine(const Features& features) {
    std::string line = "FeatureSection features:\n";
    // Each record ends its own line, so no separator is added.
    for (const auto& feature : features) line += feature->ToString();
    return line;
}

// Only the first two entries of the look matter. If the first is Claimed, the second decides:
// Claimed, Claim gives Claim, while Claimed alone or Claimed twice gives no card. Any other first
// entry is used directly, so Missed, Claim gives Missed.
std::optional<State> FeatureSectionManager::DailyGoldCardState(const std::vector<State>& look) {
    if (look.empty()) return std::nullopt;
    State state = look.front();
    if (state == State::Claimed) {
        if (look.size() < 2) return std::nullopt;
        state = look[1];
    }
    if (state == State::Details || state == State::Claim || state == State::Missed) return state;
    return std::nullopt;
}

// Without an unlock manager events count as unlocked. This gates the event crate and both event
// cycles.
bool FeatureSectionManager::eventsUnlocked() const { return !m_UnlockManager || !m_UnlockManager->isEventsLocked(); }

void FeatureSectionManager::AddEventCrate(Features& features) {
    if (eventsUnlocked()) features.push_back(Engine::New<EventCrateFeatureData>(m_Configurations.get(), this));
}

void FeatureSectionManager::AddDailyGold(Features& features) {
    // The look is asked for only once the daily gold data exists.
    if (!m_DailyGoldManager || !m_DailyGoldManager->data()) return;
    if (const auto state = DailyGoldCardState(m_DailyGoldManager->GetCurrentLook()))
        features.push_back(Engine::New<DailyGoldFeatureData>(m_Configurations.get(), this, *state));
}

void FeatureSectionManager::AddHeroAssembly(Features& features) {
    if (m_HeroAssemblyManager && m_HeroAssemblyManager->data() && m_HeroAssemblyManager->data()->isActive())
        features.push_back(Engine::New<HeroAssemblyFeatureData>(m_Configurations.get(), this));
}

void FeatureSectionManager::AddOffers(Features& features) {
    if (!m_OffersManager) return;
    for (const auto& offer : m_OffersManager->GetOffers())
        if (offer && offer->offer())
            features.push_back(Engine::New<OfferFeatureData>(m_Configurations.get(), this, offer));
}

// Adds at most one card per call; the flag picks which cycle. The primary one only has to exist,
// while the secondary one must also be active.
void FeatureSectionManager::AddEventCycles(Features& features, bool primary) {
    if (!eventsUnlocked() || !m_EventCycleManager || !m_EventCycleManager->data()) return;
    const auto& cycles = m_EventCycleManager->data();
    if (primary && cycles->primaryCycle())
        features.push_back(
            Engine::New<PrimaryEventCycleFeatureData>(m_Configurations.get(), this, cycles->primaryCycle()));
    if (!primary && cycles->secondaryCycle() && cycles->isSecondaryCycleActive())
        features.push_back(
            Engine::New<SecondaryEventCycleFeatureData>(m_Configurations.get(), this, cycles->secondaryCycle()));
}

void FeatureSectionManager::AddRateUs(Features& features) {
    if (m_StoreRatingManager && m_StoreRatingManager->showRateUsWidget())
        features.push_back(Engine::New<RateUsFeatureData>(m_Configurations.get(), this));
}

void FeatureSectionManager::AddSales(Features& features) {
    if (!m_SalesManager) return;
    // One card for each visible sale, with no limit here; SortAndCut trims the total.
    for (const auto& sale : m_SalesManager->GetVisibleSales())
        if (sale) features.push_back(Engine::New<SaleFeatureData>(m_Configurations.get(), this, sale));
}

void FeatureSectionManager::AddNoAds(Features& features) {
    // The card is offered only while interstitial ads are active for this player.
    if (m_AdvertisementManager && m_AdvertisementManager->interstitialsActiveForPlayer())
        features.push_back(Engine::New<NoAdsFeatureData>(m_Configurations.get(), this));
}

}  // namespace Kelvo
