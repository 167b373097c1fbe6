/*
 * Keeps the player's skill points in step with the server and the clock, and refills them for
 * premium currency or a watched ad. The points live in a data object made in `Construct`;
 * `InitAsync` gives it a clock and the VIP data and then subscribes to the events that drive this
 * class. Server replies load the data, and each update compares the present count with the last
 * one reported and passes on the difference. Both kinds of refill change the local data first and
 * then send the same request to the server.
 */
#include "game/model/skillpoints/HeroSkillPointsManager.h"

#include <ctime>

#include "engine/core/DateTime.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/skillpoints/RefillSkillPointsAction.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroSkillPointsManager);

// The optional services may be null, and each is checked before use. The data object exists from
// here on, so this has to run before `InitAsync` and `Dispose`, which use it unchecked.
void HeroSkillPointsManager::Construct(Engine::Ref<PlayerManager> playerManager,
                                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                       Engine::Ref<VipManager> vipManager, Engine::Ref<Wallet> wallet,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                       Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                                       Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_PlayerManager = std::move(playerManager);
    m_VipManager = std::move(vipManager);
    m_Wallet = std::move(wallet);
    m_ServerModule = std::move(serverModule.value);
    m_AdvertisementManager = std::move(advertisementManager.value);
    m_NotificationManager = std::move(notificationManager.value);
    m_Localization = std::move(localization.value);
    m_Data = Engine::New<HeroSkillPointsData>();
    m_Data->Construct(std::move(configurationsModule));
}

Engine::Task<> HeroSkillPointsManager::InitAsync() {
    // The clock holds the player manager weakly, so the data does not keep it alive. It reads 0
    // once the manager is gone or while there is no server time.
    m_Data->SetClock([players = Engine::Weak<PlayerManager>(m_PlayerManager)] {
        Engine::Ref<PlayerManager> manager = players.Lock();
        return manager && manager->serverTime() ? manager->serverTime()->currentTimeStamp() : 0.0;
    });
    m_Data->SetVip(m_VipManager->data());
    // Registered after the clock and the VIP data are set, so that both are in place when player
    // data is handed over.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    m_Data->HeroSkillPointsChanged.Add(this, &HeroSkillPointsManager::OnSkillPointsChanged);
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.Add(this, &HeroSkillPointsManager::OnAdClosed);
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    co_await GameManager::InitAsync();
}

// Undoes the subscriptions of `InitAsync`, so that no event or scheduler call reaches this object
// afterwards. The data object goes last because its event has to be left first.
void HeroSkillPointsManager::Dispose() {
    GameManager::Dispose();
    m_Data->HeroSkillPointsChanged.RemoveAll(this);
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.RemoveAll(this);
    m_AdvertisementManager = {};
    if (m_NotificationManager) m_NotificationManager->UnregisterScheduler(this);
    m_Data->Dispose();
}

void HeroSkillPointsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without skill points leaves both the data and the last reported count as they were.
    if (!reply || !reply->playerData || !reply->playerData->skillPoints) return;
    // Takes the amount in the reply, not the computed count. If the reply says 3 and the data then
    // counts 5, the next update still sees a difference of 2 to report.
    m_LastReported = reply->playerData->skillPoints->amount;
    m_Data->Load(reply->playerData->skillPoints);
}

void HeroSkillPointsManager::DoUpdate() {
    if (m_LastReported < 0) return;
    const int32_t points = m_Data->skillPoints();
    // The difference is passed on, not the total: 4 reported and 6 counted gives 2.
    if (points != m_LastReported) m_Data->HeroSkillPointsChangedUpdater(points - m_LastReported);
}

// Reads the whole count again instead of adding the change, so points already announced by the
// event, such as those of a refill, are not reported a second time by `DoUpdate`.
void HeroSkillPointsManager::OnSkillPointsChanged(int32_t) { m_LastReported = m_Data->skillPoints(); }

// Without a localization module the key itself becomes the text.
std::string HeroSkillPointsManager::Localize(const char* key) const {
    return m_Localization ? m_Localization->Localize(key) : std::string(key);
}

std::vector<Engine::Ref<LocalNotification>> HeroSkillPointsManager::GetNotificationRequests() {
    if (m_Data->skillPoints() != 0) return {};
    // The device's time is shifted by the UTC offset because the display time is in local time. At
    // 10:00 UTC with an offset of one hour and two hours left to recharge, the notification is set
    // for 13:00.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(std::time(nullptr) + Tarnwick::Core::TimeTools::GetUtcOffset()));
    const Engine::DateTime displayTime =
        localNow.AddSeconds(static_cast<double>(m_Data->remainingTimeToFullRecharge()));
    return {Engine::New<LocalNotification>(NotificationType::FullSkillPoints,
                                           Localize("ID_NotificationHeadlineFullSkillPoints"),
                                           Localize("ID_NotificationDescriptionFullSkillPoints"), displayTime,
                                           NavigationStrings::ShowHeroesScreen(), std::string())};
}

void HeroSkillPointsManager::BuySkillPointsPack(int32_t price, const std::optional<std::string>& saleId) {
    m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::SkillPointsPurchase);
    m_Data->CountPackBought();
    // The amount passed is the whole cap, not what is missing from it: with a cap of 20 and 5
    // points left it is 20, not 15.
    m_Data->AddSkillPoints(m_Data->maxSkillPoints());
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "skillpoints_buy", AnalyticsPlayerLevel(m_PlayerManager), price));
    SendRefill(price, saleId);
}

void HeroSkillPointsManager::OnAdClosed(const std::string& placement, bool rewarded) {
    // The event covers every ad placement, so closed ads of other features and ads without a
    // reward have to be filtered out here.
    if (placement != kAdPlacement || !rewarded) return;
    m_Data->CountAdWatched();
    m_Data->AddSkillPoints(m_Data->maxSkillPoints());
    // A cost of 0 and no sale id set the ad refill apart from a bought pack in the shared request.
    SendRefill(0, std::nullopt);
}

void HeroSkillPointsManager::SendRefill(int32_t cost, const std::optional<std::string>& saleId) {
    // Without a server module the refill stays local.
    if (!m_ServerModule) return;
    auto action = Engine::New<RefillSkillPointsAction>(cost, saleId);
    // The request is started and not awaited, so the caller goes on at once and reads no result
    // here.
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

}  // namespace Kelvo
