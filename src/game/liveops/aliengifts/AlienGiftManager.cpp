#include "game/liveops/aliengifts/AlienGiftManager.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/aliengifts/AlienGift.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/promotions/AlienGiftConfig.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/purchases/AlienGiftActions.h"

namespace Kelvo {

KELVO_REGISTER(AlienGiftManager);

void AlienGiftManager::Construct(Engine::Ref<Engine::Container> container,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                 Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                 Engine::Ref<PlayerManager> playerManager, Engine::Ref<Wallet> wallet,
                                 Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                                 Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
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
    FetchConfig();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetPlayerData(); }));
    // TODO(aliengift): register the "AlienGiftInapps" products with the store and claim them after a purchase.
    co_await GameManager::InitAsync();
}

void AlienGiftManager::FetchConfig() {
    m_Data->SetConfig(m_ConfigurationsModule->GetConfig<AlienGiftConfig>("AlienGiftConfig"));
}

void AlienGiftManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData && reply->playerData->alienGiftData) m_Data->Load(reply->playerData->alienGiftData);
}

void AlienGiftManager::OnGetPlayerData() {
    FetchConfig();
    m_Data->SetClock(m_PlayerManager->serverTime());
    ScheduleCheckNow();
}

double AlienGiftManager::now() const {
    const auto& clock = m_PlayerManager->serverTime();
    return clock ? clock->currentTimeStamp() : 0;
}

void AlienGiftManager::DoUpdate() {
    if (!m_PlayerManager->playerDataLoaded() || now() <= m_NextUpdateTime) return;
    // While the gift can be opened the look is refreshed each minute; otherwise at the next open.
    const double next = static_cast<double>(m_Data->nextOpenTimestamp());
    m_NextUpdateTime = now() > next ? now() + 60 : next;
    StateChanged.Raise();
}

void AlienGiftManager::ScheduleCheckNow() { m_NextUpdateTime = now() - 1; }

bool AlienGiftManager::isAdAvailable() const { return m_Advertisements && m_Advertisements->isAdAvailable(); }

AlienGiftManager::State AlienGiftManager::currentState() const {
    if (m_Data->isOpenAvailable()) return State::Open;
    if (m_Data->isAdOpenUnused() && isAdAvailable()) return State::WatchAd;
    return State::Time;
}

Engine::Task<> AlienGiftManager::OpenGift(bool byAdvertisement) {
    m_Data->RecordOpen(byAdvertisement);
    ScheduleCheckNow();
    auto action = Engine::New<OpenAlienGiftAction>(m_Container, byAdvertisement, isAdAvailable());
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // TODO(aliengift): fetch the store prices of an in-app gift's two products for the dialog.
    GiftReceive.Raise(action->alienGift);
}

void AlienGiftManager::ClaimGift(Engine::Ref<AlienGift> gift) {
    ScheduleCheckNow();
    if (!gift) return;
    if (gift.Is<InAppAlienGift>()) {
        // TODO(aliengift): buy the gift's product at the store and redeem the receipt with the server.
        Engine::Log::Error("AlienGift For current Alien Gift in-app {} not found store information.",
                           gift.As<InAppAlienGift>()->inAppConfigReference);
        return;
    }
    if (auto gold = gift.As<GoldAlienGift>())
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, gold->hardPrice, TransactionTag::AlienGift);
    auto action = Engine::New<ClaimAlienGiftAction>(m_Container->Resolve<GameRewardParsing>(), gift, std::string(),
                                                    std::string(), nullptr);
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action)).Forget();
    ClaimingOfNoneInAppStarted.Raise();
}

std::vector<Engine::Ref<LocalNotification>> AlienGiftManager::GetNotificationRequests() {
    const int64_t seconds = m_Data->secondsTillNextOpen();
    if (seconds <= 0) return {};
    const auto localize = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    return {Engine::New<LocalNotification>(NotificationType::AlienGift, localize("ID_NotificationHeadlineAlienGift"),
                                           localize("ID_NotificationDescriptionAlienGift"),
                                           localNow.AddSeconds(static_cast<double>(seconds)), "aliengift",
                                           std::string())};
}

}  // namespace Kelvo
