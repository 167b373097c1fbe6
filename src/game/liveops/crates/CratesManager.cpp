/*
 * Builds the crates model around a set of callbacks for time, tutorials, events and the arena,
 * fills it from the player data and turns each opening into a server request. An opening first
 * changes the local counters, and for a paid crate the wallet, then goes through Send. Send marks
 * the action as the latest before the request leaves, and Finish marks its end and raises the
 * event that screens wait for. Apart from that, DoUpdate polls whether a free crate is ready and
 * reports changes. Construct has to run before InitAsync, which uses the injected managers.
 */
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/core/StableSort.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/sales/Sale.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Currency.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo {

KELVO_REGISTER(CratesManager);

void CratesManager::Construct(Engine::Ref<PlayerManager> playerManager,
                              Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                              Engine::Ref<Wallet> wallet,
                              Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                              Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                              Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                              Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                              Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                              Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                              Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                              Engine::Optional<Engine::Ref<ArenaManager>> arenaManager) {
    // The optional managers may be null from here on, so the methods below test those they call
    // directly. The player manager, the configurations and the wallet are required.
    m_ArenaManager = std::move(arenaManager.value);
    m_PlayerManager = std::move(playerManager);
    m_Configurations = std::move(configurations);
    m_Wallet = std::move(wallet);
    m_GameRewardParsing = std::move(rewardParsing.value);
    m_ServerModule = std::move(serverModule.value);
    m_NotificationManager = std::move(notificationManager.value);
    m_Localization = std::move(localization.value);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_HeroManager = std::move(heroManager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_GameModesUnlockManager = std::move(unlocks.value);
}

// Gives 0 while there is no server time, and also after Dispose has dropped the player manager.
double CratesManager::Now() const {
    const auto& time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return time ? time->currentTimeStamp() : 0.0;
}

// Events count as open when there is no unlock manager; with one, a lock hides the cycle even if
// its data is loaded.
Engine::Ref<PrimaryEventCycle> CratesManager::PrimaryCycle() const {
    if (!m_EventCycleManager || !m_EventCycleManager->data()) return {};
    if (m_GameModesUnlockManager && m_GameModesUnlockManager->isEventsLocked()) return {};
    return m_EventCycleManager->data()->primaryCycle();
}

Engine::Task<> CratesManager::InitAsync() {
    CrateServices services;
    // The factory stores these callbacks and is handed to the model this manager owns, so a strong
    // reference could close an ownership cycle. Each callback locks the weak one when called and
    // answers with zero, false or an empty value once the manager is gone.
    const Engine::Weak<CratesManager> self(this);
    services.now = [self] {
        auto manager = self.Lock();
        return manager ? manager->Now() : 0.0;
    };
    // The midnight is floored to whole seconds; 0 means that no server time is known.
    services.nextMidnight = [self] {
        auto manager = self.Lock();
        const auto& time = manager && manager->m_PlayerManager ? manager->m_PlayerManager->serverTime() : nullptr;
        return time ? static_cast<int64_t>(std::floor(time->midnight().totalSeconds())) : int64_t{0};
    };
    services.allTutorialsComplete = [self] {
        auto manager = self.Lock();
        return manager && manager->m_TutorialManager && manager->m_TutorialManager->allTutorialsComplete();
    };
    // Without an open cycle the id is empty. EventCrateData therefore also demands a non-empty
    // type, or a crate without a type would match it.
    services.eventCrateId = [self] {
        auto manager = self.Lock();
        const auto cycle = manager ? manager->PrimaryCycle() : nullptr;
        return cycle ? cycle->eventCrateId() : std::string();
    };
    services.eventCycleRemaining = [self] {
        auto manager = self.Lock();
        const auto cycle = manager ? manager->PrimaryCycle() : nullptr;
        return cycle ? static_cast<int64_t>(cycle->timeRemaining()) : int64_t{0};
    };
    // Arena data that is not an arena at the moment counts as none, so the caller gets either a
    // full element and weapon pair or nothing.
    services.runningArena = [self]() -> std::optional<RunningArena> {
        auto manager = self.Lock();
        const auto& arena = manager && manager->m_ArenaManager ? manager->m_ArenaManager->data() : nullptr;
        if (!arena || !arena->isArena()) return std::nullopt;
        return RunningArena{arena->element(), arena->weaponType()};
    };
    // These references are taken once, here, while the callbacks above look up their answer afresh
    // at each call.
    services.wallet = m_Wallet->data();
    services.rewardParsing = m_GameRewardParsing;
    services.heroManager = m_HeroManager;
    services.localization = m_Localization;
    // Replaces the default model from the header before the manager registers for player data. In
    // the other order a reply could be loaded into the model that has no factory and then be lost
    // with it.
    m_Data = Engine::New<CratesData>(m_Configurations, Engine::New<CratesFactory>(std::move(services)));
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.Add(this, &CratesManager::OnAdClosed);
    co_await GameManager::InitAsync();
}

void CratesManager::Dispose() {
    // The handler is removed while the reference to the ad manager is still held; it is dropped at
    // the end of this method.
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.RemoveAll(this);
    if (m_NotificationManager) m_NotificationManager->UnregisterScheduler(this);
    GameManager::Dispose();
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
    m_AdvertisementManager = {};
}

// A reply without a crates part leaves the model as it was, so partial replies do not clear it.
void CratesManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (!reply || !reply->playerData || !reply->playerData->crates) return;
    m_Data->Load(reply->playerData->crates);
}

// Returns 1 when at least one crate offers a free opening with less than 1 left to wait, so zero
// and negative times count as ready. An empty model gives 0.
int32_t CratesManager::FreeCrateState() const {
    for (const auto& crate : m_Data->crates())
        if (crate->hasFreeCrate() && crate->timeTillNextCrate() < 1) return 1;
    return 0;
}

void CratesManager::DoUpdate() {
    GameManager::DoUpdate();
    // The initial -1 means not measured yet. The first state is stored silently, and not before
    // crates are loaded, so that loading them does not look like a change: -1 to 1 raises nothing,
    // a later 1 to 0 does.
    if (m_FreeCrates < 0) {
        if (!m_Data->crates().empty()) m_FreeCrates = FreeCrateState();
        return;
    }
    const int32_t state = FreeCrateState();
    if (state == m_FreeCrates) return;
    m_FreeCrates = state;
    NotificationUpdated.Raise();
}

// A free opening is booked as one crate on row 1: it raises the free count and the ordinary buys,
// and restarts the wait by storing the claim time in whole seconds. `id` goes to the server
// unchanged.
void CratesManager::OpenFreeCrate(CrateData& crateData, int32_t id) {
    CrateDataRaw& counters = crateData.Counters(1);
    counters.freeCrateBuysCount += 1;
    counters.lastFreeCrateClaimTime = static_cast<int64_t>(std::floor(Now()));
    counters.buys += 1;
    const bool bonus = crateData.UpdateBonusData(1);
    Send(Engine::New<ClaimFreeCrateAction>(m_GameRewardParsing, id, crateData.type(), bonus));
    // Raised at once instead of waiting for the next DoUpdate, which may raise it again when it
    // sees the state change. Listeners must cope with two calls in a row.
    NotificationUpdated.Raise();
}

// With a modifier of 0.5, an amount of 25 gives 12.5 and becomes 12, while 27 gives 13.5 and
// becomes 14.
int32_t CratesManager::SpentUnderSale(int32_t amount, float modifier) {
    return Engine::RoundToInt<int32_t>(static_cast<float>(amount) * modifier);
}

void CratesManager::BuyCrates(CrateData& crateData, int32_t row, const Currency& price,
                              const Engine::Ref<Sales::Sale>& sale, bool buyAgain) {
    const int32_t crateId = crateData.GetCrateId(row);
    const int32_t count = crateData.GetCrateCount(row);
    // The buys counter goes up by one per purchase, but the bonus progress takes the number of
    // crates: a row of 10 crates adds 1 here and passes 10 to UpdateBonusData.
    crateData.Counters(row).buys += 1;
    const bool bonus = crateData.UpdateBonusData(count);
    // No sale means a modifier of 1. A price of 200 under a modifier of 0.8 spends 160, and this
    // one figure goes to both the wallet and the request so that the two agree.
    const int32_t spent = SpentUnderSale(price.amount(), sale ? sale->modifier() : 1.0f);
    Currency(price.currencyType(), spent, m_Wallet->data()).SpendLocally(TransactionTag::CratePurchase);
    BuyCrateAction::Spent amounts;
    // The action has a separate amount for each currency, so the spent figure goes into the one
    // that matches the price and the others keep their defaults.
    switch (price.currencyType()) {
        case CurrencyType::Soft:
            amounts.soft = spent;
            break;
        case CurrencyType::Hard:
            amounts.hard = spent;
            break;
        case CurrencyType::PrimaryEventToken:
            amounts.primaryToken = spent;
            break;
        case CurrencyType::SecondaryEventToken:
            amounts.secondaryToken = spent;
            break;
        case CurrencyType::ArenaToken:
            amounts.arenaToken = spent;
            break;
        default:
            Engine::Log::Error("CratesManager A crate is not sold for {}", static_cast<int>(price.currencyType()));
    }
    const auto saleId = sale ? std::optional<std::string>(sale->saleId()) : std::nullopt;
    Send(Engine::New<BuyCrateAction>(crateId, m_GameRewardParsing, count, amounts, crateData.type(), saleId, buyAgain,
                                     bonus));
}

// Works like BuyCrates but spends nothing: the count comes from the row's ad amount, and the
// watched ad is recorded in the model under the crate id as text.
void CratesManager::AdBuyCrate(CrateData& crateData, int32_t row) {
    const int32_t crateId = crateData.GetCrateId(row);
    const int32_t count = crateData.GetAdCrateAmount(row);
    crateData.Counters(row).buys += 1;
    m_Data->UpdateCrateAdWatched(std::to_string(crateId));
    const bool bonus = crateData.UpdateBonusData(count);
    // The amounts stay at their defaults, the sale id is present but empty, and the purchase is
    // always flagged as a repeat one.
    Send(Engine::New<BuyCrateAction>(crateId, m_GameRewardParsing, count, BuyCrateAction::Spent{}, crateData.type(),
                                     std::string(), true, bonus));
}

// Replaces the previous latest action even if that one is still under way; its end will then no
// longer set the finished flag.
void CratesManager::Follow(const Engine::Ref<Tarnwick::Core::ServerAction>& action) {
    m_LastCrateAction = action;
    m_LastCrateActionFinished = false;
}

// Follow comes first so that whoever hears of the end already finds this action as the latest.
// Without a server module the action finishes inside this call, before the caller's next line
// runs.
void CratesManager::Send(Engine::Ref<Tarnwick::Core::ServerAction> action) {
    Follow(action);
    if (!m_ServerModule) {
        Engine::Log::Error("CratesManager No server to send {} to", action->id());
        Finish(action);
        return;
    }
    // Nobody awaits the task, so the caller goes on before the reply is there.
    SendAndReport(std::move(action)).Forget();
}

// The action is taken by value, which keeps it alive in the coroutine while the request is
// pending.
Engine::Task<> CratesManager::SendAndReport(Engine::Ref<Tarnwick::Core::ServerAction> action) {
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    Finish(action);
}

// If A is sent and then B, the end of A leaves the flag false but still raises the event with A.
// Listeners therefore have to compare the action they receive with their own.
void CratesManager::Finish(const Engine::Ref<Tarnwick::Core::ServerAction>& action) {
    if (action == m_LastCrateAction) m_LastCrateActionFinished = true;
    // Failed or not: the crate screen waits for the end of its request either way.
    CrateRequestFinished.Raise(action);
}

// Ads for other placements and ads closed without a reward are ignored. Nothing is bought here;
// the purchase itself is a separate call to AdBuyCrate.
void CratesManager::OnAdClosed(const std::string& placement, bool rewarded) {
    if (rewarded && placement == kOpenCrateAgainPlacement) CrateOpenAgainAdWatched.Raise();
}

std::vector<Engine::Ref<LocalNotification>> CratesManager::GetNotificationRequests() {
    // A local list is sorted, so the order inside the model stays untouched.
    std::vector<Engine::Ref<CrateData>> crates = m_Data->crates();
    Engine::StableSort(crates.begin(), crates.end(),
                       [](const auto& a, const auto& b) { return a->timeTillNextCrate() < b->timeTillNextCrate(); });
    for (const auto& crate : crates) {
        // Crates that are ready now need no reminder. With free crates due in 0, 3600 and 7200
        // seconds, the sort and this test pick 3600, and one notification is returned for it.
        if (!crate->hasFreeCrate() || crate->timeTillNextCrate() <= 0) continue;
        // The wait is added to the local wall-clock time, made from the game's seconds plus the
        // UTC offset.
        const auto localNow = Engine::DateTime::FromSeconds(
            static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
        // Without a localization module the raw text id is shown.
        const auto localize = [this](const char* id) {
            return m_Localization ? m_Localization->Localize(id) : std::string(id);
        };
        return {Engine::New<LocalNotification>(NotificationType::FreeCratesOrGold,
                                               localize("ID_NotificationHeadlineFreeCrates"),
                                               localize("ID_NotificationDescriptionFreeCrates"),
                                               localNow.AddSeconds(static_cast<double>(crate->timeTillNextCrate())),
                                               NavigationStrings::ShowCratesTab(), std::string())};
    }
    return {};
}

}  // namespace Kelvo
