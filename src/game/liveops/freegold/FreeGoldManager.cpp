/*
 * Works out when the next free gold is due from config values, the player's record of claims and
 * the server clock. A data load fills the record and resets the announcement flag, after which
 * DoUpdate raises GoldAvailable when the due time passes. The claim check, the countdown and the
 * notification all go through nextClaimTime, so they agree with each other. Without a clock
 * nothing is claimable.
 */
#include "game/liveops/freegold/FreeGoldManager.h"

#include <cmath>

#include "engine/platform/Calendar.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/freegold/ClaimFreeGoldCommand.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/store/FreeGoldConfig.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(FreeGoldManager);

void FreeGoldManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                Engine::Ref<PlayerManager> playerManager,
                                Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_ConfigurationsModule = std::move(configurations);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_NotificationManager = std::move(notifications.value);
    m_Localization = std::move(localization.value);
}

Engine::Task<> FreeGoldManager::InitAsync() {
    m_Data->SetClock(m_PlayerManager->serverTime());
    FetchConfig();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { OnGetPlayerData(); }));
    co_await GameManager::InitAsync();
}

void FreeGoldManager::FetchConfig() { m_Config = m_ConfigurationsModule->GetConfig<FreeGoldConfig>("FreeGoldConfig"); }

void FreeGoldManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->freeGoldData);
}

void FreeGoldManager::OnGetPlayerData() {
    FetchConfig();
    // Gold that was claimable when the data came is no news.
    m_State = isClaimable();
}

void FreeGoldManager::DoUpdate() {
    // m_State is a latch: true means announced, or already claimable at the last load. A claim
    // does not reset it, so the next announcement needs a data load that finds the gold not yet
    // due.
    if (m_State || !m_PlayerManager->playerDataLoaded() || !isClaimable()) return;
    m_State = true;
    GoldAvailable.Raise();
}

int32_t FreeGoldManager::Value(int id) const {
    // A missing table or row reads as 0 instead of failing; for the day limit that puts even a
    // count of 0 at the maximum.
    const auto row = m_Config ? m_Config->GetRow(static_cast<FreeGoldConfig::Ids>(id)) : nullptr;
    return row ? row->value() : 0;
}

int32_t FreeGoldManager::freeGoldAmount() const { return Value(static_cast<int>(FreeGoldConfig::Ids::freeAmount)); }

int32_t FreeGoldManager::maxClaimsPerDay() const { return Value(static_cast<int>(FreeGoldConfig::Ids::maxDayLimit)); }

int32_t FreeGoldManager::configSecondsTillNext() const {
    return Value(static_cast<int>(FreeGoldConfig::Ids::freeAfterMinutes)) * 60;
}

// Normally the last claim plus the interval: claimed at 10:00 with 240 minutes gives 14:00. Once
// the day's maximum is reached, the later of that time and the clock's midnight counts, so an
// interval that ends after midnight is still waited out in full.
Engine::DateTime FreeGoldManager::nextClaimTime() const {
    const Engine::DateTime next = claimedTime().AddSeconds(configSecondsTillNext());
    const auto& clock = m_PlayerManager->serverTime();
    if (!clock || !hasClaimedMaximum()) return next;
    const Engine::DateTime midnight = clock->midnight();
    return next < midnight ? midnight : next;
}

bool FreeGoldManager::isClaimable() const {
    const auto& clock = m_PlayerManager->serverTime();
    return clock && nextClaimTime() <= clock->currentTime();
}

int32_t FreeGoldManager::secondsTillNext() const {
    // Asked first so that a time already past gives 0 and not a negative count. A missing clock
    // gives 0 too, so 0 alone does not prove that gold is claimable.
    if (isClaimable()) return 0;
    const auto& clock = m_PlayerManager->serverTime();
    return clock ? static_cast<int32_t>(nextClaimTime().SecondsSince(clock->currentTime())) : 0;
}

void FreeGoldManager::ClaimFreeGold() {
    // The record changes before the event, so a listener of Claimed already reads the state after
    // the claim.
    m_Data->Claim();
    m_ServerModule->BufferAction(Engine::New<ClaimFreeGoldCommand>(freeGoldAmount()));
    Claimed.Raise();
}

std::vector<Engine::Ref<LocalNotification>> FreeGoldManager::GetNotificationRequests() {
    const int32_t seconds = secondsTillNext();
    if (seconds <= 0) return {};
    const auto localize = [this](const char* id) { return m_Localization ? m_Localization->Localize(id) : id; };
    // The notification time is local: game seconds plus the UTC offset plus the wait, so 10000 +
    // 3600 + 60 gives 13660.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    return {Engine::New<LocalNotification>(NotificationType::FreeCratesOrGold,
                                           localize("ID_NotificationHeadlineFreeGold"),
                                           localize("ID_NotificationDescriptionFreeGold"), localNow.AddSeconds(seconds),
                                           NavigationStrings::ShowFreeGold(), std::string())};
}

}  // namespace Kelvo
