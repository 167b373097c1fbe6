/*
 * Swaps the menu for a mission's scenes and back, and works out which content a mission needs. A
 * start sets the in-mission flag and runs the scene switch as a task of its own; a failed load
 * goes back to the menu and publishes the failure. Leaving fades the effects, announces the end of
 * the game scene, switches to the menu and clears the flag. That flag refuses a second start,
 * while the selected mission stays set after the end. One key list feeds both the download and the
 * question whether anything is left to download.
 */
#include "game/modes/missions/MissionManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/start/downloads/AssetsPreDownloadManager.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(MissionManager);

// The optional services may stay null when nothing provides them, so each method that uses one
// checks it first.
void MissionManager::Construct(Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader,
                               Engine::Ref<PlayerManager> playerManager,
                               Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                               Engine::Optional<Engine::Ref<OfflineManager>> offlineManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                               Engine::Optional<Engine::Ref<AssetsPreDownloadManager>> assetsPreDownloadManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                               Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_OfflineManager = std::move(offlineManager.value);
    m_AssetsLoader = std::move(assetsLoader.value);
    m_AssetsPreDownloadManager = std::move(assetsPreDownloadManager.value);
    m_Localization = std::move(localization.value);
    m_IAPManager = std::move(iapManager.value);
    m_Configurations = std::move(configurations.value);
    m_MetaData = Engine::DefinitionAssets::Load<MissionsMetaData>(MissionsMetaData::kPath);
    m_SceneLoader = std::move(sceneLoader);
    m_PlayerManager = std::move(playerManager);
    m_SoundsManager = std::move(soundsManager);
}

void MissionManager::StartMission(Engine::Ref<IMission> mission) {
    if (m_IsInMission) {
        Engine::Log::Error("Another mission is already active. You cannot play two missions at the same time.");
        return;
    }
    // Set before the switch begins, so a second start is refused while the scenes are still
    // loading, not only once they are there.
    m_IsInMission = true;
    m_SelectedMission = mission;
    if (m_PlayerManager) m_PlayerManager->StopDataCheck();
    SwitchToMission(std::move(mission)).Forget();
}

// Worked out anew on each call, since offline play can begin or end between two calls.
std::string MissionManager::MenuScene() const {
    const bool offline = m_OfflineManager && m_OfflineManager->isActive();
    return Scenes::Key(offline ? Scenes::menuSceneOffline : Scenes::menuScene);
}

// Only a slash decides: "desert" becomes "scenes/missions/desert", while "maps/desert" is returned
// as it is.
std::string MissionManager::LevelKey(const std::string& levelName) {
    return levelName.find('/') == std::string::npos ? "scenes/missions/" + levelName : levelName;
}

Engine::Task<> MissionManager::SwitchToMission(Engine::Ref<IMission> mission) {
    std::vector<std::string> unload;
    // A mission started before any menu exists (the first tutorial) leaves nothing behind.
    if (Tarnwick::Core::SceneLoader::FindLoaded(MenuScene())) unload.push_back(MenuScene());
    // The game scene must stay first: the recovery takes the front entry for it and unloads the
    // list in reverse.
    std::vector<std::string> load{Scenes::Key(Scenes::gameScene), LevelKey(mission->levelName())};
    // C++ allows no co_await inside a catch handler, so the outcome is kept here and the recovery
    // runs after the try block.
    bool loaded = false;
    try {
        // The load list is passed as a copy because the recovery still needs it.
        co_await m_SceneLoader->SwitchScenes(std::move(unload), load);
        loaded = true;
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error("MissionManager could not load the mission {}: {}", mission->levelName(), error.what());
    }
    // Nobody waits for the switch, so the manager itself must not stay in a mission that never loaded.
    if (!loaded) co_await RecoverFromFailedStart(std::move(mission), std::move(load));
}

Engine::Task<> MissionManager::RecoverFromFailedStart(Engine::Ref<IMission> mission,
                                                      std::vector<std::string> missionScenes) {
    // What the game scene managed to load goes with it, as after a finished mission.
    if (Tarnwick::Core::SceneLoader::FindLoaded(missionScenes.front()))
        eventAggregator().Publish(Engine::New<BeforeGameSceneDestroyed>());
    try {
        // Reversed, so the map is listed for unloading before the game scene: {game, map} becomes
        // {map, game}.
        co_await ReturnToMenu({missionScenes.rbegin(), missionScenes.rend()});
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error("MissionManager could not return to the menu: {}", error.what());
    }
    // Cleared even when the way back failed, and before the event goes out, so a handler of the
    // event can already start another mission.
    m_IsInMission = false;
    // The refresh stopped for the mission; offline play keeps it stopped.
    if (m_PlayerManager && !(m_OfflineManager && m_OfflineManager->isActive())) m_PlayerManager->StartNewDataCheck();
    auto failed = Engine::New<MissionLoadingFailedEvent>();
    failed->mission = std::move(mission);
    eventAggregator().Publish(failed);
}

Engine::Task<> MissionManager::ReturnToMenu(std::vector<std::string> scenes) {
    // After a partial load some of these scenes may not exist; only the loaded ones are handed on
    // for unloading.
    std::erase_if(scenes, [](const std::string& name) { return !Tarnwick::Core::SceneLoader::FindLoaded(name); });
    std::vector<std::string> load;
    if (!Tarnwick::Core::SceneLoader::FindLoaded(MenuScene())) load.push_back(MenuScene());
    co_await m_SceneLoader->SwitchScenes(std::move(scenes), std::move(load));
}

// Joins the mission's own keys, the game scene and the heroes' assets. An unset hero adds nothing,
// assets with an empty key are skipped, and a key that two heroes share appears twice.
std::vector<std::string> MissionManager::ExtractDependencies(const IMission& mission) const {
    auto keys = mission.CollectAssets();
    keys.push_back(Scenes::Key(Scenes::gameScene));
    const auto append = [&keys](const Engine::Ref<Hero>& hero, bool isLeader) {
        if (!hero) return;
        for (const Engine::AssetReference& asset : hero->CollectGameAssets(isLeader))
            if (!asset.key.empty()) keys.push_back(asset.key);
    };
    append(mission.leader(), true);
    append(mission.wingMan1(), false);
    append(mission.wingMan2(), false);
    return keys;
}

Engine::Task<bool> MissionManager::PreDownloadMissionAssets(Engine::Ref<IMission> mission) {
    // Without the pre-download manager (a mission started by itself) the content is taken to be built in.
    if (!m_AssetsPreDownloadManager) co_return true;
    co_return co_await m_AssetsPreDownloadManager->PreDownloadMission(ExtractDependencies(*mission),
                                                                      mission->levelName());
}

Engine::Task<bool> MissionManager::AreMissionDataDownloaded(Engine::Ref<IMission> mission) {
    if (!m_AssetsLoader) co_return true;
    // A download size below 1 means that nothing is left to fetch. Without a loader the answer is
    // yes, as for the download above.
    co_return co_await m_AssetsLoader->GetDownloadSize(ExtractDependencies(*mission)) < 1;
}

Engine::Task<> MissionManager::DestroyGameSceneAndLoadMenuScene() { co_await LeaveMission(); }

// The order matters: the effects fade while the game scene still exists, its managers hear of the
// end, one frame passes, and only then are the scenes unloaded.
Engine::Task<> MissionManager::LeaveMission() {
    PreloadMenuFont();
    // Remembered before the fade drives the volume to zero, and put back after the switch whether
    // it worked or not.
    const float volume = m_SoundsManager ? m_SoundsManager->sfxVolume() : 0.0f;
    std::exception_ptr failure;
    try {
        co_await FadeOutSoundEffects();
        eventAggregator().Publish(Engine::New<BeforeGameSceneDestroyed>());
        co_await Engine::Wait::NextFrame();
        std::vector<std::string> unload;
        const std::string active = Engine::SceneManager::active().key();
        const std::string gameScene = Scenes::Key(Scenes::gameScene);
        // The active scene is taken for the map and unloaded first. When the game scene itself is
        // active it is added just once, below.
        if (active != gameScene) unload.push_back(active);
        unload.push_back(gameScene);
        co_await m_SceneLoader->SwitchScenes(std::move(unload), {MenuScene()});
    } catch (const Engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error("MissionManager could not return to the menu: {}", error.what());
        failure = std::current_exception();
    }
    // Neither a silent game nor a refused next start outlives a failed way back; the caller still learns of it.
    if (m_SoundsManager) m_SoundsManager->SetSfxVolume(volume);
    m_IsInMission = false;
    if (failure) std::rethrow_exception(failure);
}

void MissionManager::PreloadMenuFont() {
    if (m_Localization) {
        m_Localization->PreloadSystemFontWithCriticalLocalisation();
        m_Localization->PreloadSystemFontWithLanguages();
    }
    if (m_IAPManager) m_IAPManager->PreloadSystemFontWithInAppNames(false);
}

// Returns once the volume has reached zero, or at once when there is no sounds manager.
Engine::Task<> MissionManager::FadeOutSoundEffects() {
    if (!m_SoundsManager) co_return;
    // A reference of its own, copied into both lambdas, keeps the manager alive for as long as the
    // tween calls them.
    auto sounds = m_SoundsManager;
    auto fade = Engine::Tween::To(
                    sounds.get(), [sounds] { return sounds->sfxVolume(); },
                    [sounds](float value) { sounds->SetSfxVolume(value); }, 0.0f, 0.1f)
                    .SetUpdate(true);
    // The activity test comes first, so a tween that was ended early also finishes the wait
    // instead of blocking the return to the menu.
    co_await Engine::Wait::Until([fade] { return !fade.IsActive() || fade.IsComplete(); });
}

Engine::Ref<MissionMetaData> MissionManager::GetMetaData(const IMission& mission) const {
    if (m_MetaData)
        if (auto entry = m_MetaData->Get(mission.levelName(), mission.levelMissionNumber())) return entry;
    // `IMission` is not an `Engine::Object`, so the type name for the log needs a cast, which
    // gives null for a mission that is not one.
    const auto* object = dynamic_cast<const Engine::Object*>(&mission);
    Engine::Log::Error("MissionManager There are no meta data for mission {0} {1} {2}",
                       object ? object->GetType().name : std::string("IMission"), mission.levelName(),
                       mission.levelMissionNumber());
    return MissionMetaData::CreateFake();
}

std::vector<std::string> MissionManager::SubstitutedMissionKeys(const IMission& mission) const {
    // Tried again on each call until the table is there, so a query made before the configurations
    // hold it does not settle the matter.
    if (!m_Substitutes.hasTable() && m_Configurations) m_Substitutes.Load(*m_Configurations);
    const auto metaData = GetMetaData(mission);
    return metaData->MissionKeys(mission.levelName(), mission.scenarioName(),
                                 m_Substitutes.GetPossibleSubstitutions(metaData->alienTypes()));
}

// The position in the list does not tell the slot: with only a second wingman assigned, that
// hero's id comes first.
std::vector<std::string> MissionManager::GetWingMenInMission(const IMission& mission) {
    std::vector<std::string> ids;
    if (auto first = mission.wingMan1()) ids.push_back(first->heroId());
    if (auto second = mission.wingMan2()) ids.push_back(second->heroId());
    return ids;
}

}  // namespace Kelvo
