#include "game/modes/missions/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/start/downloads/AssetsPreDownloadManager.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(MissionManager);

void MissionManager::Construct(Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader,
                               Engine::Ref<PlayerManager> playerManager,
                               Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                               Engine::Optional<Engine::Ref<OfflineManager>> offlineManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                               Engine::Optional<Engine::Ref<AssetsPreDownloadManager>> assetsPreDownloadManager) {
    m_OfflineManager = std::move(offlineManager.value);
    m_AssetsLoader = std::move(assetsLoader.value);
    m_AssetsPreDownloadManager = std::move(assetsPreDownloadManager.value);
    m_SceneLoader = std::move(sceneLoader);
    m_PlayerManager = std::move(playerManager);
    m_SoundsManager = std::move(soundsManager);
}

void MissionManager::StartMission(Engine::Ref<IMission> mission) {
    if (m_IsInMission) {
        Engine::Log::Error("Another mission is already active. You cannot play two missions at the same time.");
        return;
    }
    m_IsInMission = true;
    m_SelectedMission = mission;
    if (m_PlayerManager) m_PlayerManager->StopDataCheck();
    SwitchToMission(std::move(mission)).Forget();
}

std::string MissionManager::MenuScene() const {
    const bool offline = m_OfflineManager && m_OfflineManager->isActive();
    return Scenes::Key(offline ? Scenes::menuSceneOffline : Scenes::menuScene);
}

std::string MissionManager::LevelKey(const std::string& levelName) {
    return levelName.find('/') == std::string::npos ? "scenes/missions/" + levelName : levelName;
}

Engine::Task<> MissionManager::SwitchToMission(Engine::Ref<IMission> mission) {
    std::vector<std::string> unload;
    // A mission started before any menu exists (the first tutorial) leaves nothing behind.
    if (Tarnwick::Core::SceneLoader::FindLoaded(MenuScene())) unload.push_back(MenuScene());
    try {
        co_await m_SceneLoader->SwitchScenes(std::move(unload),
                                             {Scenes::Key(Scenes::gameScene), LevelKey(mission->levelName())});
    } catch (const std::exception& error) {
        // Nobody waits for the switch, so the manager itself must not stay in a mission that never loaded.
        Engine::Log::Error("MissionManager could not load the mission {}: {}", mission->levelName(), error.what());
        m_IsInMission = false;
    }
}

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
    co_return co_await m_AssetsLoader->GetDownloadSize(ExtractDependencies(*mission)) < 1;
}

Engine::Task<> MissionManager::DestroyGameSceneAndLoadMenuScene() { co_await LeaveMission(); }

Engine::Task<> MissionManager::LeaveMission() {
    const float volume = m_SoundsManager ? m_SoundsManager->sfxVolume() : 0.0f;
    if (m_SoundsManager) {
        auto sounds = m_SoundsManager;
        auto fade = Engine::Tween::To(
                        sounds.get(), [sounds] { return sounds->sfxVolume(); },
                        [sounds](float value) { sounds->SetSfxVolume(value); }, 0.0f, 0.1f)
                        .SetUpdate(true);
        co_await Engine::Wait::Until([fade] { return !fade.IsActive() || fade.IsComplete(); });
    }
    eventAggregator().Publish(Engine::New<BeforeGameSceneDestroyed>());
    co_await Engine::Wait::NextFrame();
    std::vector<std::string> unload;
    const std::string active = Engine::SceneManager::active().key();
    const std::string gameScene = Scenes::Key(Scenes::gameScene);
    if (active != gameScene) unload.push_back(active);
    unload.push_back(gameScene);
    co_await m_SceneLoader->SwitchScenes(std::move(unload), {MenuScene()});
    if (m_SoundsManager) m_SoundsManager->SetSfxVolume(volume);
    m_IsInMission = false;
}

std::vector<std::string> MissionManager::GetWingMenInMission(const IMission& mission) {
    std::vector<std::string> ids;
    if (auto first = mission.wingMan1()) ids.push_back(first->heroId());
    if (auto second = mission.wingMan2()) ids.push_back(second->heroId());
    return ids;
}

}  // namespace Kelvo
