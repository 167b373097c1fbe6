/*
 * Runs the start-up as one chain of awaited steps in InitAsync, while handlers subscribed in
 * Construct react to whatever the bus brings in the meantime. The two sides meet in flags:
 * InitAsync sets the first-start and open-menu flags before its first wait, because OnSceneLoaded
 * and OnGetData choose by them. Both handlers end in DisableWhiteBg, which therefore has to bear
 * being run twice.
 */
#include "game/start/launcher/GameLauncher.h"

#include "engine/assets/Assets.h"
#include "engine/assets/AssetsLifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/consent/KelvoGdprManager.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(GameLauncher);

namespace {

// How long the cover stays after the event that asks for its removal, by kind of event; the last
// two constants are pauses inside the start-up chain.
constexpr double kFirstStartBackgroundSeconds = 1.0;
constexpr double kMenuBackgroundSeconds = 0.2;
constexpr double kDataBackgroundSeconds = 0.1;
constexpr double kSettleSeconds = 0.1;
constexpr double kTutorialDelaySeconds = 0.2;

}  // namespace

void GameLauncher::Describe(Engine::Type<GameLauncher>& type) {
    type.Name("Kelvo::GameLauncher")
        .Base<Tarnwick::Core::GameManager>()
        .Field("objectsToUnload", &GameLauncher::objectsToUnload)
        .Field("whiteBgr", &GameLauncher::m_WhiteBgr);
}

void GameLauncher::Construct(Engine::Ref<PlayerManager> playerManager,
                             Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader,
                             Engine::Ref<TutorialManager> tutorialManager,
                             Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                             Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule,
                             Engine::Ref<KelvoGdprManager> gdprManager) {
    m_PlayerManager = std::move(playerManager);
    m_SceneLoader = std::move(sceneLoader);
    m_TutorialManager = std::move(tutorialManager);
    m_Localization = std::move(localization);
    m_GdprModule = std::move(gdprModule);
    m_GdprManager = std::move(gdprManager);
    // Subscribed here rather than in InitAsync, so that a reply or a scene arriving during one of
    // its waits is still handled.
    m_LoadData = eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &GameLauncher::OnGetData);
    m_SceneLoaded = eventAggregator().Subscribe<Tarnwick::Core::SceneLoadedEvent>(this, &GameLauncher::OnSceneLoaded);
    // The base type lets one list gather events of different kinds, in the order they arrive.
    m_LoadingEvents = eventAggregator().Subscribe<Engine::Object>(this, &GameLauncher::OnLoadingEvent);
}

Engine::Task<> GameLauncher::InitAsync() {
    const auto login = m_PlayerManager->playerLoginInfo();
    // Has to be known before the system menu loads, since OnSceneLoaded picks the cover's time for
    // that scene by it.
    if (!login->isAlreadyRegistered()) m_IsFirstStartUp = true;
    // An early value for OnGetData, whose reply may come during the waits below; the branches set
    // it again once the tutorial state is read anew.
    m_OpenMenuOnStartUp = login->mainTutorialFininshed;
    co_await StartAssetCatalogue();
    co_await m_Localization->waitForSystemFont.task();
    co_await m_SceneLoader->LoadScenesAsync({Scenes::Key(Scenes::systemMenuScene)});
    co_await m_Localization->waitForInit.task();
    co_await Engine::Wait::UnscaledSeconds(kSettleSeconds);
    if (login->mainTutorialFininshed) {
        co_await m_GdprModule->WaitForConsent();
        m_SceneLoader->LoadScenes({Scenes::Key(Scenes::menuScene)});
        m_OpenMenuOnStartUp = true;
    } else {
        m_OpenMenuOnStartUp = false;
        co_await m_GdprModule->WaitForConsent();
        // A new player accepts the terms before the first mission.
        if (m_IsFirstStartUp) co_await m_GdprManager->ShowTerms();
        // Not awaited: the base's start below goes on while the mission waits for its moment.
        LoadTutorial().Forget();
    }
    co_await GameManager::InitAsync();
}

Engine::Task<> GameLauncher::StartAssetCatalogue() {
    const auto roots = Engine::Assets::content().roots();
    // Without any content root an empty string is logged, as front() needs a list that is not
    // empty.
    const std::string where = roots.empty() ? std::string() : roots.front().string();
    Engine::Log::Info("#SceneLoading# Asset catalogue data: {}", where);
    try {
        co_await Engine::AssetsLifetime::WhenInitialized();
    } catch (const Engine::TaskCanceled&) {
        // A cancellation travels on and ends InitAsync too, instead of being logged as a failed
        // catalogue.
        throw;
    } catch (const std::exception& error) {
        // The built-in content still loads without what failed; the start-up goes on.
        Engine::Log::Error("#SceneLoading# The asset catalogue failed to start: {}", error.what());
    }
    Engine::Log::Info("#SceneLoading# Asset catalogue data: {}", where);
}

Engine::Task<> GameLauncher::LoadTutorial() {
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Seconds(kTutorialDelaySeconds);
    m_TutorialManager->StartTutorialMission();
}

void GameLauncher::OnSceneLoaded(const Engine::Ref<Tarnwick::Core::SceneLoadedEvent>& loaded) {
    const std::string_view name = Scenes::NameOf(loaded->sceneName());
    std::optional<double> hideAfter;
    // A first start uncovers 1.0 second after the system menu, a later one 0.2 seconds after the
    // menu, and the offline menu takes 0.2 either way. A returning player with an unfinished
    // tutorial matches neither of the first two, so there the player data's arrival removes the
    // cover.
    if (name == Scenes::systemMenuScene && m_IsFirstStartUp) hideAfter = kFirstStartBackgroundSeconds;
    if (name == Scenes::menuScene && !m_IsFirstStartUp) hideAfter = kMenuBackgroundSeconds;
    if (name == Scenes::menuSceneOffline) hideAfter = kMenuBackgroundSeconds;
    if (!hideAfter) return;
    DisableWhiteBg(*hideAfter).Forget();
    // Only the first matching scene counts; scenes that match nothing return above and leave the
    // subscription in place.
    m_SceneLoaded.Dispose();
}

void GameLauncher::OnGetData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    m_PlayerDataLoaded = true;
    // One reply is enough for the start-up, so later ones do not repeat the data check or the
    // loading-time line.
    m_LoadData.Dispose();
    if (m_OpenMenuOnStartUp) m_PlayerManager->StartNewDataCheck();
    Engine::Log::Info("#Performance# Game loading time: {}", Engine::Time::realtimeSinceStartup());
    DisableWhiteBg(kDataBackgroundSeconds).Forget();
}

void GameLauncher::OnLoadingEvent(const Engine::Ref<Engine::Object>& event) {
    if (m_LoadingEventsList) m_LoadingEventsList->push_back(event);
}

void GameLauncher::ClearLoadingEvents() {
    m_LoadingEvents.Dispose();
    // None is not the same as an empty list: empty means nothing has come yet, none that the
    // keeping is over. The events read through loadingEventsList() must be used before this call.
    m_LoadingEventsList.reset();
}

// The earlier request wins: with the menu loaded at 0 and the data at 0.05 seconds, the waits end
// at 0.2 and 0.15, so the data's hides the cover and the other finds an empty list.
Engine::Task<> GameLauncher::DisableWhiteBg(double seconds) {
    // Unscaled: a mission that stops time at once, for an introduction, must not keep the start-up cover
    // over its world.
    co_await Engine::Wait::UnscaledSeconds(seconds);
    if (m_WhiteBgr) m_WhiteBgr->SetActive(false);
    // Hiding may come twice (the scene and the data both ask); the list is let go of once.
    for (const auto& asset : objectsToUnload) Engine::AssetsLifetime::Unload(asset);
    objectsToUnload.clear();
}

}  // namespace Kelvo
