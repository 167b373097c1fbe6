/*
 * Owns the calendars' data object and feeds it from player-data replies. InitAsync creates the
 * data, registers this manager with the player manager and subscribes to the data action. Replies
 * then arrive through ProcessPlayerData, with OnPlayerDataLoaded filling in an empty record if
 * nothing was loaded. Claims are passed on to the data object, and the texture keys gathered from
 * its calendars drive the download.
 */
#include "game/model/calendars/CalendarsManager.h"

#include "engine/inject/Container.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(CalendarsManager);

void CalendarsManager::Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_DiContainer = std::move(container);
    m_PlayerManager = std::move(playerManager);
    m_AssetsLoader = std::move(assetsLoader.value);
}

Engine::Task<> CalendarsManager::InitAsync() {
    m_Data = m_DiContainer->Create<CalendarsData>();
    // The data object has to exist before this registration, because ProcessPlayerData uses m_Data
    // without a null check.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &CalendarsManager::OnPlayerDataLoaded));
    co_await GameManager::InitAsync();
}

void CalendarsManager::Dispose() {
    if (m_Data) m_Data->Dispose();
    GameManager::Dispose();
    m_PlayerManager = {};
}

void CalendarsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->calendars);
}

// Runs for each data action, but the loaded check keeps the empty record from replacing calendars
// that an earlier reply brought.
void CalendarsManager::OnPlayerDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    // A reply that never carried the section still leaves the player with no calendars, not with none known.
    if (m_Data && !m_Data->isLoaded()) m_Data->Load(Engine::New<CalendarsDataRaw>());
}

void CalendarsManager::Claim(const std::string& calendarId, int32_t dayIndex, int32_t rewardIndex) {
    m_Data->ClaimReward(calendarId, dayIndex, rewardIndex);
}

std::vector<std::string> CalendarsManager::GetDependencies() const {
    std::vector<std::string> keys;
    // Before InitAsync there is no data object, and the result is simply empty.
    if (!m_Data) return keys;
    for (const auto& calendar : m_Data->calendars()) {
        auto own = calendar->GetDependencies();
        // Keys are unique only within one calendar, so a hero given by two calendars is listed
        // twice.
        keys.insert(keys.end(), own.begin(), own.end());
    }
    return keys;
}

Engine::Task<bool> CalendarsManager::PreDownloadGuiAssets() {
    // The loader is optional; without one there is nothing to wait for, and callers are told to go
    // ahead.
    if (!m_AssetsLoader) co_return true;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "all calendars";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(GetDependencies(), args);
}

}  // namespace Kelvo
