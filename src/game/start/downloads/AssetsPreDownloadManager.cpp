/*
 * Feeds the background download queue from menu and hero events, and fetches a mission's missing
 * content before it starts. InitAsync subscribes to those events, sets the loader's size limits
 * and starts the stall watcher; entering the menu then gathers key lists from the other managers
 * and passes them on through TryAdd. Campaign, daily ops and dark zone missions all become asset
 * keys in GetDependencies. The queue is reached through the AssetsLoader, so the menu handlers,
 * the stall watcher and the mission download act on the same one. Construct must run before
 * InitAsync, which uses the managers it stores.
 */
#include "game/start/downloads/AssetsPreDownloadManager.h"

#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/PreDownloadQueue.h"
#include "framework/core/assets/ondemand/AssetPackDelivery.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/events/AssetsPredownloadEvent.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(AssetsPreDownloadManager);

namespace {

constexpr const char* kMissionDialogText = "ID_DownloadRequiredToEnterMission";
// How often the watcher asks the pack delivery whether it needs a restart.
constexpr double kStallCheckSeconds = 2.0;
// The wait between noticing a stall and tearing the downloads down.
constexpr double kStallSettleSeconds = 10.0;
// The gap between restarting the delivery and starting the queue again.
constexpr double kRestartSeconds = 0.1;

// Adds to the list without clearing it, so calls can be chained on one list. References without a
// key are dropped, as they name nothing to download.
void AppendKeys(std::vector<std::string>& keys, const std::vector<Engine::AssetReference>& assets) {
    for (const Engine::AssetReference& asset : assets)
        if (!asset.key.empty()) keys.push_back(asset.key);
}

float Kilobytes(int64_t bytes) { return static_cast<float>(bytes) / 1024.0f; }

}  // namespace

void AssetsPreDownloadManager::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                         Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                         Engine::Ref<CampaignManager> campaignManager,
                                         Engine::Ref<Tarnwick::Core::AssetsLoader> assetsLoader,
                                         Engine::Ref<HeroManager> heroManager,
                                         Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                                         Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                         Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                                         Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                         Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                         Engine::Optional<Engine::Ref<OperationPacksManager>> operationPacksManager) {
    // The members filled from optional arguments stay null when the service is not bound, so every
    // use of them tests first. The others are required and are used without a test.
    m_PlayerManager = std::move(playerManager.value);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_CampaignManager = std::move(campaignManager);
    m_AssetsLoader = std::move(assetsLoader);
    m_HeroManager = std::move(heroManager);
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_DarkZoneManager = std::move(darkZoneManager.value);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_OffersManager = std::move(offersManager.value);
    m_OperationPacksManager = std::move(operationPacksManager.value);
}

Engine::Task<> AssetsPreDownloadManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MenuEntered>(this, &AssetsPreDownloadManager::OnMenuEntered));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &AssetsPreDownloadManager::OnMenuLeft));
    disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &AssetsPreDownloadManager::OnHeroUnlocked));
    ReadDownloadLimits();
    // Runs detached for the manager's whole life; cancelling m_Lifetime is what ends it.
    CheckForFailedAndroidDownloadsWorker(m_Lifetime.Token()).Forget();
    co_await GameManager::InitAsync();
}

void AssetsPreDownloadManager::Dispose() {
    // Cancelled here and in OnDestroy, so the watcher stops whichever way the manager is taken
    // down.
    m_Lifetime.Cancel();
    GameManager::Dispose();
}

void AssetsPreDownloadManager::OnDestroy() { m_Lifetime.Cancel(); }

void AssetsPreDownloadManager::ReadDownloadLimits() {
    const auto constants = m_ConfigurationsModule->GetConfig<PlayerConstants>("PlayerConstants");
    if (!constants) {
        Engine::Log::Error("#Assets# The download limits are missing: no PlayerConstants table");
        // The loader keeps the limits it already had.
        return;
    }
    using Ids = PlayerConstants::Ids;
    // The table holds megabytes and the loader takes bytes: a value of 20 becomes 20 * 1024 * 1024
    // = 20971520. A missing row gives 0. The result has to fit an int32_t, so values must stay
    // below 2048.
    const auto bytesOf = [&constants](Ids id) {
        const auto row = constants->GetRow(id);
        return row ? Engine::CheckedCast<int32_t>(row->value() * 1024.0f * 1024.0f) : 0;
    };
    m_AssetsLoader->limitCellular = bytesOf(Ids::showDownloadDialogLimitCellular);
    m_AssetsLoader->limitWifi = bytesOf(Ids::showDownloadDialogLimitWifi);
}

void AssetsPreDownloadManager::OnMenuEntered(const Engine::Ref<MenuEntered>&) { EnterMenu().Forget(); }

Engine::Task<> AssetsPreDownloadManager::EnterMenu() {
    // The lists below depend on the player's heroes and progress, so they are built after the
    // player data has arrived. Without a player manager there is nothing to wait for.
    if (m_PlayerManager) co_await m_PlayerManager->waitForPlayerData();
    auto& queue = *m_AssetsLoader->queue();
    // The queue is started once, on the first menu entry. Later entries only lift the pause that
    // OnMenuLeft requested.
    if (m_IsFirstLaunch)
        queue.StartQueue();
    else
        queue.RequestPauseChange(false);
    // Runs on every entry, not just the first, because a mission played in between may have moved
    // the campaign on or unlocked something.
    CheckAssetsToDownload();
    m_IsFirstLaunch = false;
}

void AssetsPreDownloadManager::OnMenuLeft(const Engine::Ref<MenuLeft>&) {
    m_AssetsLoader->queue()->RequestPauseChange(true);
}

// Queues a new hero's content at once instead of waiting for the next menu entry. Unlike
// CheckAssetsToDownload, which takes only the guiAssets of unlocked heroes, this adds the game
// assets too, as a second list.
void AssetsPreDownloadManager::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked) {
    const auto& hero = unlocked->hero();
    if (!hero) return;
    Keys gui;
    AppendKeys(gui, hero->guiAssets());
    TryAdd(std::move(gui));
    Keys game;
    AppendKeys(game, hero->CollectGameAssets(true));
    TryAdd(std::move(game));
}

void AssetsPreDownloadManager::TryAdd(Keys keys) { m_AssetsLoader->queue()->TryAdd(std::move(keys)); }

void AssetsPreDownloadManager::CheckAssetsToDownload() {
    for (const auto& hero : m_HeroManager->heroes()) {
        if (!hero || hero->isLockedHero()) continue;
        Keys keys;
        AppendKeys(keys, hero->guiAssets());
        TryAdd(std::move(keys));
    }
    // Without the operation packs manager an empty list is handed over.
    TryAdd(m_OperationPacksManager ? m_OperationPacksManager->GetDependencies() : Keys{});
    if (m_OffersManager)
        for (const auto& offer : m_OffersManager->offerTemplates())
            if (offer && !offer->bigImage().empty()) TryAdd({offer->bigImage()});
    TryAdd(CheckCampaignMissionsToDownload());
    // Without the unlock rules the modes count as locked.
    if (m_GameModesUnlockManager && !m_GameModesUnlockManager->isDailyOpsLocked()) TryAdd(DailyOpsDependencies());
    if (m_GameModesUnlockManager && !m_GameModesUnlockManager->isDarkZoneLocked()) TryAdd(DarkZoneDependencies());
}

// Covers the whole district the player is in plus one mission beyond it, so that crossing into the
// next district does not begin with a download. Returns nothing when there is no actual campaign.
AssetsPreDownloadManager::Keys AssetsPreDownloadManager::CheckCampaignMissionsToDownload() const {
    const auto last = m_SelectCampaignManager->GetActualCampaign();
    if (!last) return {};
    const int32_t world = last->worldNumber();
    const int32_t district = last->districtNumber();
    const auto& campaigns = m_CampaignManager->campaigns();
    // Takes the first match in the order of campaigns(), so that order decides which mission
    // counts as a district's first.
    const auto firstOf = [&campaigns](int32_t inWorld, int32_t inDistrict) -> Engine::Ref<CampaignMission> {
        for (const auto& mission : campaigns)
            if (mission && mission->worldNumber() == inWorld && mission->districtNumber() == inDistrict) return mission;
        return {};
    };
    MissionList missions;
    for (const auto& mission : campaigns)
        if (mission && mission->worldNumber() == world && mission->districtNumber() == district)
            missions.push_back(mission.As<IMission>());
    // The next district's first mission, or, after a world's last district, the next world's first.
    auto next = firstOf(world, district + 1);
    // From world 2, district 5, the lookup tries district 6 of world 2 and then district 1 of
    // world 3. If neither exists, as after the last district of the last world, only the current
    // district is listed.
    if (!next) next = firstOf(world + 1, 1);
    if (next) missions.push_back(next.As<IMission>());
    return GetDependencies(missions);
}

AssetsPreDownloadManager::Keys AssetsPreDownloadManager::DailyOpsDependencies() const {
    MissionList missions;
    if (m_DailyOpsManager)
        for (const auto& mission : m_DailyOpsManager->dailyOps())
            if (mission && mission->isAvailable()) missions.push_back(mission.As<IMission>());
    return GetDependencies(missions);
}

// Takes every mission of each unlocked stage, whether or not the mission itself is available.
AssetsPreDownloadManager::Keys AssetsPreDownloadManager::DarkZoneDependencies() const {
    MissionList missions;
    if (m_DarkZoneManager)
        for (const auto& stage : m_DarkZoneManager->allStages())
            if (stage && !stage->isLocked())
                for (const auto& mission : stage->missions()) missions.push_back(mission.As<IMission>());
    return GetDependencies(missions);
}

// The filter sees only missions that are not null. It must hold a callable: an empty std::function
// throws when called.
AssetsPreDownloadManager::Keys AssetsPreDownloadManager::GetCampaign(
    const std::function<bool(const CampaignMission&)>& filter) const {
    MissionList missions;
    for (const auto& mission : m_CampaignManager->campaigns())
        if (mission && filter(*mission)) missions.push_back(mission.As<IMission>());
    return GetDependencies(missions);
}

// The result can hold the same key several times, for example when one hero fills a place in
// several missions' teams. Its teams depend on which heroes are unlocked at the time of the call,
// so a list kept across an unlock may no longer match.
AssetsPreDownloadManager::Keys AssetsPreDownloadManager::GetDependencies(const MissionList& missions) const {
    Keys keys;
    for (const auto& mission : missions) {
        // DarkZoneDependencies adds missions without testing them, so null entries are dropped
        // here.
        if (!mission) continue;
        for (auto& key : mission->CollectAssets()) keys.push_back(std::move(key));
        // Only unlocked heroes may fill the team. A place may come back empty, which the loop
        // below skips.
        const auto team = m_HeroManager->GetAutoFillHeroes([](const Hero& hero) { return !hero.isLockedHero(); },
                                                           mission->leaderType(), mission->wingMenType(),
                                                           mission->enemyProbabilities());
        for (size_t index = 0; index < team.size(); ++index) {
            if (!team[index]) continue;
            AppendKeys(keys, team[index]->guiAssets());
            // Only the team's first place passes true, the same argument OnHeroUnlocked uses for a
            // new hero.
            AppendKeys(keys, team[index]->CollectGameAssets(index == 0));
        }
    }
    return keys;
}

AssetsPreDownloadManager::Keys AssetsPreDownloadManager::GetAllAssets() {
    Keys result;
    std::unordered_set<std::string> listed;
    // One size pass over the whole catalogue, so that a pack shared by several entries is listed once.
    Engine::SizePass pass;
    for (const std::string& key : Engine::Assets::Keys()) {
        for (const auto& location : Engine::Assets::Locate(key)) {
            if (!location) continue;
            for (const auto& dependency : location->dependencies) {
                // Dependencies without size data cannot be measured and do not count as missing.
                if (!dependency || !dependency->data.As<Engine::SizeData>()) continue;
                // 0 is on the device, 1 a pack already counted.
                if (pass.Compute(*dependency) < 2) continue;
                // If A needs packs P1 and P2 and C needs only P1, A is listed when P1 is first
                // counted. C then gets 1 for P1 and is left out, since its pack comes down with A.
                // The set keeps an entry found under several catalogue keys from being listed
                // twice.
                if (listed.insert(location->primaryKey).second) result.push_back(location->primaryKey);
                // One missing pack is enough to list the entry, so its other dependencies are not
                // looked at.
                break;
            }
        }
    }
    return result;
}

Engine::Task<bool> AssetsPreDownloadManager::PreDownloadMission(Keys dependencies, std::string debugName) {
    const Keys all = GetAllAssets();
    const int64_t allSize = co_await m_AssetsLoader->GetDownloadSize(all);
    const int64_t dependenciesSize = co_await m_AssetsLoader->GetDownloadSize(dependencies);
    // What the queue still has to fetch counts towards the limit too. With 30000000 bytes queued
    // and 4000000 needed, size is 34000000, which passes a limit of 20971520 although the
    // mission's own part would not.
    const int64_t size = m_AssetsLoader->queue()->GetActualDownloadSize() + dependenciesSize;
    Engine::Log::Info("Pre download: allDownloadSize {} dependenciesSize {}", Kilobytes(allSize), Kilobytes(size));
    // Nothing is missing for this mission, so it may start, however much the queue still holds.
    if (dependenciesSize < 1) co_return true;

    // Both conditions must hold. With 4999999 bytes left in the whole game there is no question
    // here, even when size is over the limit.
    if (allSize >= kAskForAllAbove && size >= m_AssetsLoader->GetDownloadLimit()) {
        // Shared by the event and the download arguments, so that CancelDownload on the event
        // stops the download begun below.
        Engine::CancellationSource source;
        auto question = Engine::New<AssetsPredownloadEvent>(kMissionDialogText, size, allSize, source);
        question->debugName = debugName;
        eventAggregator().Publish(question);
        // Suspends until a subscriber answers through Download, DownloadBatch or Cancel. There is
        // no timeout, so some subscriber must answer for the mission to go on.
        const auto answer = co_await question->waitForInput().task();
        if (answer == AssetsPredownloadEvent::CloseAction::Close) co_return false;
        auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
        args->debugName = debugName;
        // The player has just answered, so the loader must not ask a second time.
        args->askUser = false;
        args->dialogText = kMissionDialogText;
        args->canCancelInProgress = true;
        args->SetCancellationToken(source);
        CheckPausedQueue();
        const bool everything = answer == AssetsPredownloadEvent::CloseAction::DownloadAll;
        if (!co_await m_AssetsLoader->PreDownloadAndQueueAsync(everything ? all : dependencies, args)) co_return false;
        question->DownloadFinished();
        co_return true;
    }

    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = std::move(debugName);
    args->dialogText = kMissionDialogText;
    args->canCancelInProgress = true;
    CheckPausedQueue();
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(std::move(dependencies), args);
}

// OnMenuLeft pauses the queue, and a mission download must not begin behind that pause. The pause
// is lifted first, and the log entry marks the case as unexpected.
void AssetsPreDownloadManager::CheckPausedQueue() {
    auto& queue = *m_AssetsLoader->queue();
    if (!queue.isPaused()) return;
    queue.RequestPauseChange(false);
    Engine::Log::Error("Download queue paused, this should not happen, please check the logs");
}

void AssetsPreDownloadManager::DownloadAllAssets() {
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "download_all_assets";
    args->askUser = true;
    args->dialogText = "ID_DownloadAllText";
    args->canCancelInProgress = true;
    // Not awaited: the caller learns neither when the download ends nor whether it succeeded.
    m_AssetsLoader->PreDownloadAndQueueAsync(GetAllAssets(), args).Forget();
}

// Catches the cancellation that ends the watcher, so the detached task finishes quietly. Other
// exceptions are not caught here.
Engine::Task<> AssetsPreDownloadManager::CheckForFailedAndroidDownloadsWorker(Engine::CancellationToken token) {
    try {
        co_await WatchForStalledDelivery(token);
    } catch (const Engine::TaskCanceled&) {
        // The manager has gone: nothing is left to restart.
    }
}

Engine::Task<> AssetsPreDownloadManager::WatchForStalledDelivery(Engine::CancellationToken token) {
    while (true) {
        // The loop has no exit of its own. Cancelling the token makes this wait, or one of the
        // later ones, throw TaskCanceled, which leaves the loop.
        co_await Engine::Wait::RealSeconds(kStallCheckSeconds, token);
        auto& delivery = Tarnwick::Core::AssetPackDelivery::current();
        if (!delivery.NeedsRestart()) continue;
        Engine::Log::Error("Android pad issue occured");
        eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralAnalyticsData>("android_pad_issue"));
        co_await Engine::Wait::RealSeconds(kStallSettleSeconds, token);
        // The lists rebuilt at the end of this pass need the player data, and a stall can show
        // before it has arrived.
        if (m_PlayerManager) co_await m_PlayerManager->waitForPlayerData();
        auto& queue = *m_AssetsLoader->queue();
        // The queue is stopped and emptied before the delivery's requests are aborted, so that it
        // does not feed new ones into a delivery that is being restarted.
        queue.StopQueue();
        queue.Clear();
        delivery.AbortAllRequests();
        delivery.Restart();
        co_await Engine::Wait::RealSeconds(kRestartSeconds, token);
        queue.StartQueue();
        Engine::Log::Error("Android pad issue occured 3");
        // Clear threw away everything that was waiting, so the lists are built and queued again
        // from the current state.
        CheckAssetsToDownload();
    }
}

}  // namespace Kelvo
