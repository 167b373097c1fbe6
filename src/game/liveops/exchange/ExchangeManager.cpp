/*
 * Connects the wheel's model to the rest of the game. Construct stores the dependencies, InitAsync
 * passes them to the model as services and signs up for player data and notifications, and
 * ProcessPlayerData then loads the player's record. From there DoUpdate watches for the moment a
 * free spin becomes ready, while GetNotificationRequests works out when the next one is due.
 */
#include "game/liveops/exchange/ExchangeManager.h"

#include "engine/platform/Calendar.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ExchangeManager);

void ExchangeManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                Engine::Ref<PlayerManager> playerManager, Engine::Ref<Wallet> wallet,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                                Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                Engine::Optional<Engine::Ref<Sales::SalesManager>> sales) {
    m_ConfigurationsModule = std::move(configurations);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Wallet = std::move(wallet);
    // The dependencies from here on are optional and may be empty, so their uses in this class
    // check for null first.
    m_VipManager = std::move(vipManager.value);
    m_Ads = std::move(ads.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_PlayerDetail = std::move(playerDetail.value);
    m_NotificationManager = std::move(notifications.value);
    m_Localization = std::move(localization.value);
    m_SalesManager = std::move(sales.value);
}

// The callbacks capture this, so they must not be called once the manager is gone. They look up
// VIP data and sales at the time of the call, so later changes are seen without setting the
// services again.
ExchangeData::Services ExchangeManager::MakeServices() {
    ExchangeData::Services services;
    services.wallet = m_Wallet;
    services.vip = [this] { return m_VipManager ? m_VipManager->data() : nullptr; };
    services.serverModule = m_ServerModule;
    services.configurations = m_ConfigurationsModule;
    services.clock = m_PlayerManager->serverTime();
    services.ads = m_Ads;
    services.rewardParsing = m_RewardParsing;
    services.reportSpin = [this](int32_t price) { ReportSpin(price); };
    services.bonusModifier = [this](const std::string& saleId) {
        const auto sale = m_SalesManager ? m_SalesManager->GetSale(Sales::SaleBonusType::BucksWheelBonus)
                                         : Engine::Ref<Sales::Sale>();
        // The raise applies only if the current wheel bonus sale has the id the spin named and is
        // still active; a different, ended or absent sale gives 1, which leaves prizes as they
        // are.
        return sale && sale->saleId() == saleId && sale->isActive() ? sale->modifier() : 1.f;
    };
    return services;
}

Engine::Task<> ExchangeManager::InitAsync() {
    // The services are set before the manager registers for player data, so that the model has its
    // clock and tables when a record is loaded.
    m_Data->SetServices(MakeServices());
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    // Starting at true keeps a free spin that is already waiting at startup from being announced
    // as new.
    m_FreeSpinState = true;
    co_await GameManager::InitAsync();
}

void ExchangeManager::Dispose() {
    GameManager::Dispose();
    // Ends the model's ad subscription and makes it ignore a spin reply that is still on its way.
    m_Data->Dispose();
}

void ExchangeManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without player data leaves the loaded record untouched.
    if (reply && reply->playerData) m_Data->Load(reply->playerData->exchangeData);
}

void ExchangeManager::ReportSpin(int32_t price) {
    const auto detail = m_PlayerDetail ? m_PlayerDetail->data() : nullptr;
    // The player's level goes along with the price; level 1 stands in while no detail data is
    // there.
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "wheel_spin", detail ? detail->levelNumber() : 1, price));
}

void ExchangeManager::DoUpdate() {
    if (!m_PlayerManager->playerDataLoaded()) return;
    const bool free = m_Data->canBeFreeSpin();
    // Only a change from not ready to ready raises the event. With a spin ready at the start
    // nothing happens; using it turns the state to false, and the end of the wait turns it to true
    // and raises FreeSpinAvailable once.
    if (free == m_FreeSpinState) return;
    m_FreeSpinState = free;
    if (free) FreeSpinAvailable.Raise();
}

std::vector<Engine::Ref<LocalNotification>> ExchangeManager::GetNotificationRequests() {
    const int32_t seconds = m_Data->secondsTillNextFreeSpin();
    // Nothing is scheduled when a free spin is ready now or no clock is set, as both give 0
    // seconds.
    if (seconds <= 0) return {};
    const auto localize = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
    // The UTC offset is added so that the notification gets a local time: 12:00 UTC with an offset
    // of two hours and 1800 seconds to wait gives 14:30.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    return {Engine::New<LocalNotification>(NotificationType::FreeSpin, localize("ID_NotificationHeadlineFreeSpin"),
                                           localize("ID_NotificationDescriptionFreeSpin"), localNow.AddSeconds(seconds),
                                           NavigationStrings::ShowFreeSpin(), std::string())};
}

}  // namespace Kelvo
