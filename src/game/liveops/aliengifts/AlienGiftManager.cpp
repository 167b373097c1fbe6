/*
 * Runs the alien gift from the open timer to the claim. Player data replies fill m_Data, whose
 * next open time drives DoUpdate and the notification. OpenGift records the open, asks the server
 * for an offer and hands it out through GiftReceive; ClaimGift then either sends the claim at once
 * or, for an in-app gift, starts a store purchase. That purchase returns through
 * OnPurchaseSucceeded, which finds its config row and lets CompletePurchase redeem the receipt.
 * The configuration has to be fetched before products can be listed, bound to a gift or matched to
 * a purchase.
 */
#include "game/liveops/aliengifts/AlienGiftManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/promotions/AlienGiftConfig.h"
#include "game/model/tables/promotions/AlienGiftInapps.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/purchases/AlienGiftActions.h"

namespace Kelvo {

KELVO_REGISTER(AlienGiftManager);

// Only stores the dependencies; the work that uses them starts in InitAsync. The optional ones may
// end up null, which is why their uses elsewhere are tested first.
void AlienGiftManager::Construct(Engine::Ref<Engine::Container> container,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                 Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                 Engine::Ref<PlayerManager> playerManager, Engine::Ref<Wallet> wallet,
                                 Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                                 Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                 Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                                 Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_IapManager = std::move(iapManager.value);
    m_Analytics = std::move(analytics.value);
    m_Container = std::move(container);
    m_ConfigurationsModule = std::move(configurations);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Wallet = std::move(wallet);
    m_Advertisements = std::move(advertisements.value);
    m_NotificationManager = std::move(notifications.value);
    m_Localization = std::move(localization.value);
}

Engine::Task<> AlienGiftManager::InitAsync() {
    m_Data->SetClock(m_PlayerManager->serverTime());
    // Fetched before the store registration below, so the product list is already filled when the
    // IAP manager can ask for it.
    FetchConfig();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetPlayerData(); }));
    if (m_IapManager) m_IapManager->RegisterProductManager(Engine::Ref<IIAPProductManager>(this));
    co_await GameManager::InitAsync();
}

// Runs at start and again after each player data action, so a replaced configuration takes effect.
// The in-app table must be set before the product ids are rebuilt from it.
void AlienGiftManager::FetchConfig() {
    m_Data->SetConfig(m_ConfigurationsModule->GetConfig<AlienGiftConfig>("AlienGiftConfig"));
    m_InAppsConfig = m_ConfigurationsModule->GetConfig<AlienGiftInapps>("AlienGiftInapps");
    LoadManagedProductIds();
}

void AlienGiftManager::LoadManagedProductIds() {
    m_ManagedProductIds.clear();
    const auto add = [this](const std::string& id) {
        // Skips empty names and ids already listed, since rows may share a product: rows (a, b)
        // and (c, b) give a, b, c.
        if (id.empty() || std::ranges::any_of(m_ManagedProductIds, [&](const auto& entry) { return entry.id == id; }))
            return;
        Tarnwick::Core::IAPModuleSettingsID entry;
        entry.id = entry.appleStoreId = entry.googleStoreId = id;
        // Prices are not fetched at start; OpenGift requests them for the two products of the gift
        // it was offered.
        entry.fetchOnInit = false;
        m_ManagedProductIds.push_back(entry);
    };
    if (m_InAppsConfig)
        for (const auto& row : m_InAppsConfig->rows) {
            add(row->inappName());
            add(row->inappName2());
        }
    // Set even when there is no table, in which case the list is ready but empty.
    m_AreProductIdsReady = true;
}

void AlienGiftManager::BindStore(InAppAlienGift& gift) const {
    // Without any row the gift keeps its store ids as they were.
    if (!m_InAppsConfig || m_InAppsConfig->rows.empty()) return;
    const auto& rows = m_InAppsConfig->rows;
    auto row = std::ranges::find_if(rows, [&](const auto& r) { return r->Id() == gift.inAppConfigReference; });
    if (row == rows.end()) {
        Engine::Log::Error("{} was not found in AlienGiftInapps taking first row instead", gift.inAppConfigReference);
        row = rows.begin();
        // The reference is rewritten too, so the gift names the row its products really come from.
        gift.inAppConfigReference = (*row)->Id();
    }
    gift.SetStore(m_IapManager, (*row)->inappName(), (*row)->inappName2());
}

void AlienGiftManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without gift data leaves the present state as it is.
    if (reply && reply->playerData && reply->playerData->alienGiftData) m_Data->Load(reply->playerData->alienGiftData);
}

void AlienGiftManager::OnGetPlayerData() {
    FetchConfig();
    m_Data->SetClock(m_PlayerManager->serverTime());
    ScheduleCheckNow();
}

// Server time in seconds, or 0 while there is no clock.
double AlienGiftManager::now() const {
    const auto& clock = m_PlayerManager->serverTime();
    return clock ? clock->currentTimeStamp() : 0;
}

void AlienGiftManager::DoUpdate() {
    // The comparison is strict, so a check planned for 4600 runs at the first frame after 4600,
    // not at it.
    if (!m_PlayerManager->playerDataLoaded() || now() <= m_NextUpdateTime) return;
    // While the gift can be opened the look is refreshed each minute; otherwise at the next open.
    const double next = static_cast<double>(m_Data->nextOpenTimestamp());
    // With the next open at 4600, a check at 1000 plans the next one for 4600; a check at 4601
    // plans 4661. The time is set before the event is raised, so a listener that calls
    // ScheduleCheckNow is not overwritten.
    m_NextUpdateTime = now() > next ? now() + 60 : next;
    StateChanged.Raise();
}

// One second in the past is enough to pass the strict test in DoUpdate.
void AlienGiftManager::ScheduleCheckNow() { m_NextUpdateTime = now() - 1; }

bool AlienGiftManager::isAdAvailable() const { return m_Advertisements && m_Advertisements->isAdAvailable(); }

// The order sets the priority: a regular open hides the ad offer, and the ad is offered only if
// its open is unused and an ad is ready.
AlienGiftManager::State AlienGiftManager::currentState() const {
    if (m_Data->isOpenAvailable()) return State::Open;
    if (m_Data->isAdOpenUnused() && isAdAvailable()) return State::WatchAd;
    return State::Time;
}

Engine::Task<> AlienGiftManager::OpenGift(bool byAdvertisement) {
    // The open is recorded before the request is awaited, so the state has already moved on while
    // the server answers.
    m_Data->RecordOpen(byAdvertisement);
    ScheduleCheckNow();
    auto action = Engine::New<OpenAlienGiftAction>(m_Container, byAdvertisement, isAdAvailable());
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    if (const auto inApp = action->alienGift.As<InAppAlienGift>()) {
        // Binding comes first because the fetch below reads the store ids it fills in.
        BindStore(*inApp);
        // The dialog shows both prices as soon as the store tells them.
        if (m_IapManager) m_IapManager->FetchAdditionalInApp({inApp->storeId, inApp->previousStoreId});
    }
    GiftReceive.Raise(action->alienGift);
}

void AlienGiftManager::ClaimGift(Engine::Ref<AlienGift> gift) {
    // Placed before the null test, so even a claim without a gift refreshes the state.
    ScheduleCheckNow();
    if (!gift) return;
    if (const auto inApp = gift.As<InAppAlienGift>()) {
        if (!m_IapManager || !inApp->metadata()) {
            Engine::Log::Error("AlienGift For current Alien Gift in-app {} not found store information.",
                               inApp->storeId);
            return;
        }
        Engine::Log::Info("AlienGift Claiming alien gift for real money.");
        // Nothing is sent to the server here; the claim follows from CompletePurchase once the
        // store delivers the purchase.
        m_IapManager->BuyProduct(inApp->storeId);
        return;
    }
    if (auto gold = gift.As<GoldAlienGift>())
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, gold->hardPrice, TransactionTag::AlienGift);
    auto action = Engine::New<ClaimAlienGiftAction>(m_Container->Resolve<GameRewardParsing>(), gift, std::string(),
                                                    std::string(), nullptr);
    // The reply is not awaited, so the event below means that the claim was sent, not that it was
    // accepted.
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action)).Forget();
    ClaimingOfNoneInAppStarted.Raise();
}

void AlienGiftManager::OnPurchaseSucceeded(const std::string& baseId,
                                           Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    const std::string& productId = purchase->product->definition.id;
    Engine::Log::Info("AlienGift Alien Gift was purchased from store. Redirecting to server {}.", productId);
    if (m_Analytics) m_Analytics->data()->SetPurchasesCount(m_Analytics->data()->purchasesCount() + 1);
    if (m_InAppsConfig)
        for (const auto& row : m_InAppsConfig->rows)
            if (m_IapManager->GetBaseId(row->inappName()) == baseId) {
                CompletePurchase(row->Id(), purchase).Forget();
                return;
            }
    // Left without a verdict, the purchase comes again at the next start.
    Engine::Log::Error("AlienGift Currently no alien gift is being purchased");
}

// A coroutine started without being awaited, so it takes its arguments by value: the caller may
// have returned before the reply arrives.
Engine::Task<> AlienGiftManager::CompletePurchase(std::string configId,
                                                  Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    const std::string productId = purchase->product->definition.id;
    auto gift = Engine::New<InAppAlienGift>(m_Container->Resolve<GameRewardParsing>(), GameRewardParsing::Records{},
                                            configId, productId);
    auto action = Engine::New<ClaimAlienGiftAction>(m_Container->Resolve<GameRewardParsing>(), gift, configId,
                                                    purchase->product->receipt, purchase->product);
    auto request = co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // A refused receipt will never be taken: closing it at the store ends its return.
    purchase->ConfirmPurchase(request->isSuccess() || action->error().Is<Tarnwick::Core::InAppValidationFailed>());
    ScheduleCheckNow();
}

void AlienGiftManager::OnPurchaseFailed(const std::string& productId, int32_t reason) {
    Engine::Log::Info("AlienGift Alien Gift IAP payment failed for {}, because {}.", productId, reason);
}

std::vector<Engine::Ref<LocalNotification>> AlienGiftManager::GetNotificationRequests() {
    const int64_t seconds = m_Data->secondsTillNextOpen();
    // Nothing is scheduled when the gift can be opened already.
    if (seconds <= 0) return {};
    // Without localization the text id itself is shown.
    const auto localize = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
    // The time is shifted by the UTC offset to local time: 7200 seconds left at 14:00 local gives
    // a notification at 16:00.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    return {Engine::New<LocalNotification>(NotificationType::AlienGift, localize("ID_NotificationHeadlineAlienGift"),
                                           localize("ID_NotificationDescriptionAlienGift"),
                                           localNow.AddSeconds(static_cast<double>(seconds)),
                                           NavigationStrings::ShowOffers(), std::string())};
}

}  // namespace Kelvo
