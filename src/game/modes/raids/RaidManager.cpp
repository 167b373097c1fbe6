/*
 * Feeds the raid part of each player-data reply into one RaidData and watches the raids built from
 * it. ProcessPlayerData loads the data, and DataLoaded then lets OnDataLoaded record every raid's
 * state as a baseline. DoUpdate runs CheckStates about once a second, which compares the raids
 * with that baseline and raises the notification event when one turns Completed. Construct creates
 * the data object that loading and updating dereference, so it has to run before them.
 */
#include "game/modes/raids/RaidManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/menu/notifications/NavigationStrings.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/raids/RaidData.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidManager);

void RaidManager::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                            Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                            Engine::Optional<Engine::Ref<Wallet>> wallet,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                            Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                            Engine::Optional<Engine::Ref<VipManager>> vipManager,
                            Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                            Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                            Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                            Engine::Optional<Engine::Ref<AdvertisementManager>> ads) {
    m_PlayerManager = std::move(playerManager.value);
    m_HeroManager = std::move(heroManager.value);
    m_Wallet = std::move(wallet.value);
    m_ServerModule = std::move(serverModule.value);
    m_Configurations = std::move(configurations.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_VipManager = std::move(vipManager.value);
    m_PlayerDetail = std::move(playerDetail.value);
    // Held weakly, unlike the other dependencies, so isLocked has to lock it at each use and cope
    // with it being gone.
    m_Unlocks = unlocks.value;
    m_Notifications = std::move(notifications.value);
    m_Localization = std::move(localization.value);
    m_Ads = std::move(ads.value);
    // RaidData gets only a weak reference back, since this manager owns it through m_Data; two
    // strong references would keep each other alive.
    m_Data = Engine::New<RaidData>(Engine::Weak<RaidManager>(Engine::Ref<RaidManager>(this)));
    m_Data->DataLoaded.Add(this, &RaidManager::OnDataLoaded);
}

Engine::Task<> RaidManager::InitAsync() {
    // Both registrations come before the co_await, so they are already in place while the base
    // initialisation is pending.
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    if (m_Notifications) m_Notifications->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    co_await GameManager::InitAsync();
}

void RaidManager::Dispose() {
    GameManager::Dispose();
    if (m_Data) {
        // Unsubscribes first, so nothing raised while the data is disposed can reach OnDataLoaded.
        m_Data->DataLoaded.RemoveAll(this);
        m_Data->Dispose();
    }
    // The data hub holds this manager among its data objects.
    m_PlayerManager = {};
}

void RaidManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // An alliance's reply brings a player record with only its own section.
    if (!reply || !reply->playerData || !reply->playerData->raidsData) return;
    m_Data->Load(reply->playerData->raidsData);
}

double RaidManager::now() const {
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return time ? time->currentTimeStamp() : 0.0;
}

// A missing unlock manager counts as locked, which stops both the periodic state checks and the
// notification requests.
bool RaidManager::isLocked() const {
    const auto unlocks = m_Unlocks.Lock();
    return !unlocks || unlocks->isRaidsLocked();
}

Engine::Ref<Raid> RaidManager::RaidToShow() const { return m_Data ? m_Data->GetRaid(raidToShow) : nullptr; }

void RaidManager::OnDataLoaded() {
    // Starts from an empty map so that ids of raids no longer on offer drop out. A raid that is
    // already Completed here enters the baseline as such, so CheckStates raises no event for it.
    m_RaidStates.clear();
    for (const auto& raid : m_Data->raids()) m_RaidStates[raid->raidId()] = raid->state();
    // Lets the next DoUpdate check the new raids without waiting out the rest of the current
    // second.
    m_LastTimeCheck = 0;
}

void RaidManager::DoUpdate() {
    GameManager::DoUpdate();
    if (m_Data->raids().empty() || isLocked()) return;
    const double realNow = Engine::Time::realtimeSinceStartup();
    // With the last check at 10.0, an update at 11.0 still returns and one at 11.1 goes on. The
    // pacing uses time since startup, so server time has no part in it.
    if (realNow <= m_LastTimeCheck + 1.0) return;
    m_LastTimeCheck = realNow;
    CheckStates();
}

void RaidManager::CheckStates() {
    for (const auto& raid : m_Data->raids()) {
        const auto stored = m_RaidStates.find(raid->raidId());
        // A raid without a baseline has nothing to be compared with and is passed over until
        // OnDataLoaded records it.
        if (stored == m_RaidStates.end()) continue;
        const Raid::State state = raid->state();
        if (state == stored->second) continue;
        // Stored before the event is raised, so each change is reported once, even if a listener
        // runs CheckStates again. Changes to other states only update the baseline.
        stored->second = state;
        if (state == Raid::State::Completed) m_Data->NotificationChangedFireEvent();
    }
}

void RaidManager::ClaimRaidRewards() {
    // Whoever fills raidRewards with a new result has to set this flag back to false, or the new
    // rewards are not granted.
    if (rewardsClaimed) return;
    // An ad's reward joins the list already granted.
    for (const auto& reward : raidRewards)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    rewardsClaimed = true;
}

std::vector<Engine::Ref<LocalNotification>> RaidManager::GetNotificationRequests() {
    if (isLocked() || !m_Data) return {};
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    for (const auto& raid : m_Data->raids()) {
        if (raid->state() != Raid::State::Running) continue;
        const auto localNow = Engine::DateTime::FromSeconds(
            static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
        // The time left is a difference on the server's clock and is then added to localNow, so
        // the two clocks need not agree. With server time 1000 and a finish time of 4600, left is
        // 3600 and the notification is due one hour after localNow.
        const double left = static_cast<double>(raid->finishTime()) - (time ? time->currentTimeStamp() : 0.0);
        // Without a localization module the text id itself becomes the text.
        const auto localize = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
        return {Engine::New<LocalNotification>(
            NotificationType::RaidsCompleted, localize("ID_NotificationHeadlineRaidsCompleted"),
            localize("ID_NotificationDescriptionRaidsCompleted"), localNow.AddSeconds(left),
            NavigationStrings::ShowRaidsScreen(), std::string())};
    }
    return {};
}

}  // namespace Kelvo
