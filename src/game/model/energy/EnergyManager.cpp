/*
 * Changes the player's energy locally first and tells the server afterwards, for packs bought and
 * for rewarded ads alike. Server records enter through ProcessPlayerData into the shared data
 * model, while DoUpdate compares the model with the last number seen and reports the difference.
 * AddEnergy and SpendEnergy move that number along themselves, so DoUpdate reports only what came
 * from elsewhere, such as regeneration or a new record.
 */
#include "game/model/energy/EnergyManager.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/energy/BuyEnergyAction.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(EnergyManager);

// The data model receives lambdas that capture this manager, so whoever keeps the reference from
// data() must not read the energy after the manager is gone.
void EnergyManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                              Engine::Ref<Wallet> wallet, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<PlayerManager> playerManager,
                              Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails,
                              Engine::Optional<Engine::Ref<VipManager>> vip,
                              Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                              Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_PlayerManager = std::move(playerManager);
    // An optional service that was not supplied stays null here, so each use has to test for it
    // first.
    m_Services = {std::move(playerDetails.value), std::move(vip.value), std::move(ads.value),
                  std::move(notifications.value), std::move(localization.value)};
    // The managers make their data at their own start-up, so it is looked up when read.
    m_Data->SetSources(
        [this]() -> Engine::Ref<PlayerDetailData> {
            return m_Services.playerDetails ? m_Services.playerDetails->data() : nullptr;
        },
        [this]() -> Engine::Ref<VipData> { return m_Services.vip ? m_Services.vip->data() : nullptr; });
    // The player manager may be constructed after this one, so its clock is looked up when read.
    if (m_PlayerManager) m_Data->SetClock([this] { return m_PlayerManager->serverTime()->currentTimeStamp(); });
    m_Data->Construct(std::move(configurationsModule));
    m_Wallet = std::move(wallet);
    m_ServerModule = std::move(serverModule);
}

Engine::Task<> EnergyManager::InitAsync() {
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    if (m_Services.notifications)
        m_Services.notifications->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    if (m_Services.ads) m_Services.ads->AdClosed.Add(this, &EnergyManager::OnAdClosed);
    return GameManager::InitAsync();
}

// Undoes the ad and notification sign-ups of InitAsync; a new subscription made there needs its
// counterpart here.
void EnergyManager::Dispose() {
    if (m_Services.ads) m_Services.ads->AdClosed.RemoveAll(this);
    if (m_Services.notifications) m_Services.notifications->UnregisterScheduler(this);
    GameManager::Dispose();
}

// With 12 seen last and 13 now, a change of 1 is fired. The number starts at 0, so a first record
// of 40 is reported as a change of 40, and a record with less energy gives a negative change.
void EnergyManager::DoUpdate() {
    const int32_t energy = m_Data->energyNumber();
    if (energy == m_EnergyNumber) return;
    const int32_t change = energy - m_EnergyNumber;
    // Stored before the event is fired, so a listener that adds or spends energy moves on from the
    // new number and its update is not overwritten afterwards.
    m_EnergyNumber = energy;
    m_Data->FireEnergyChanged(change);
}

void EnergyManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result) ProcessPlayerData(result->playerData);
}

void EnergyManager::ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData) {
    if (playerData) m_Data->Load(playerData->energy);
}

// Taking over the new number keeps DoUpdate from reporting this same change again in the next
// frame.
void EnergyManager::AddEnergy(int32_t amount) {
    m_Data->AddEnergy(amount);
    m_EnergyNumber = m_Data->energyNumber();
}

void EnergyManager::SpendEnergy(int32_t costEnergy) {
    m_Data->SpendEnergy(costEnergy);
    m_EnergyNumber = m_Data->energyNumber();
}

// The balance is not tested here, and the currency is spent before the energy is added. Unlike the
// ad path, this counts a bought pack and not a watched ad, which is what canWatchAd limits.
void EnergyManager::BuyEnergyPack(int32_t price, const std::optional<std::string>& saleId) {
    m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::EnergyPurchase);
    m_Data->CountPackBought();
    AddEnergy(m_Data->energyWithBonusAmount());
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralAnalyticsData>(
        "energy_buy", AnalyticPairs{{"gold_spent", price}, {"energy_gained", m_Data->energyWithBonusAmount()}}));
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "energy_buy", AnalyticsPlayerLevel(m_PlayerManager), price));
    SendBuy(price, saleId);
}

void EnergyManager::OnAdClosed(const std::string& placement, bool rewarded) {
    if (placement != kAdPlacement || !rewarded) return;
    m_Data->CountAdWatched();
    AddEnergy(m_Data->energyWithBonusAmount());
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralAnalyticsData>(
        "energy_buy", AnalyticPairs{{"gold_spent", 0}, {"energy_gained", m_Data->energyWithBonusAmount()}}));
    // A cost of 0 makes BuyEnergyAction mark the request as an ad refill.
    SendBuy(0, std::nullopt);
    // Raised last, so listeners already find the added energy and the raised ad count in the data.
    EnergyFromAdvertisementAdd.Raise();
}

void EnergyManager::SendBuy(int32_t cost, const std::optional<std::string>& saleId) {
    // Not awaited: the local change stands, and the next reply with the record corrects it.
    auto action = Engine::New<BuyEnergyAction>(cost, saleId);
    // Without a server module the request is dropped and the local change still stands.
    if (m_ServerModule)
        m_ServerModule
            ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
            .Forget();
}

// With a daily limit of 3, the third ad is still offered after 2 watched and none after 3. The
// highest VIP level allowed is inclusive, and a player whose VIP data is absent counts as level 0.
bool EnergyManager::canWatchAd() const {
    const AdvertisementManager* ads = m_Services.ads.get();
    if (!ads || !ads->energyRefillAdEnabled()) return false;
    if (m_Data->watchedAds() >= ads->energyRefillAdLimitPerDay()) return false;
    const Engine::Ref<VipData> vip = m_Services.vip ? m_Services.vip->data() : nullptr;
    return ads->energyRefillAdMaxVip() >= (vip ? vip->displayLevelNumber() : 0);
}

// Without localization the key itself becomes the text, so a notification is still built.
std::string EnergyManager::Localize(const char* key) const {
    return m_Services.localization ? m_Services.localization->Localize(key) : std::string(key);
}

// Tests the number kept by the last update or local change, not a fresh reading. At 9 a
// notification is returned, at 10 the list is empty.
std::vector<Engine::Ref<LocalNotification>> EnergyManager::GetNotificationRequests() {
    if (m_EnergyNumber >= kNotifyBelow) return {};
    // The UTC offset is added because the display time is given in the player's local time. With
    // 5400 seconds left until full, it lies an hour and a half after the local now.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    const Engine::DateTime displayTime = localNow.AddSeconds(m_Data->remainingTimeTillFullRecharge());
    return {Engine::New<LocalNotification>(NotificationType::FullEnergy, Localize("ID_NotificationHeadlineFullEnergy"),
                                           Localize("ID_NotificationDescriptionFullEnergy"), displayTime,
                                           NavigationStrings::ShowCampaignScreen(), std::string())};
}

}  // namespace Kelvo
