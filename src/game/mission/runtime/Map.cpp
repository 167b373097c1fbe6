/*
 * Carries one mission from loading to its end. InitAsync is the main path: it settles on a
 * description in m_MissionSetting, prepares the player's stage, lighting and game around it, and
 * reports progress between the stages. It then starts the game, registers the end conditions and
 * lets MapReady announce the start. Later a condition's callback leads to GameController::EndGame,
 * and OnDestroy takes those callbacks off again. Construct has to come before InitAsync, which
 * uses the injected services without checking them.
 */
#include "game/mission/runtime/Map.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/Lighting.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/lighting/SceneLightning.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/PlayerStageLoader.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(Map);

namespace {

// The value is a share of the whole: InitAsync sends 0, 0.1, 0.3 and 0.9 and no 1. The end of
// loading shows in MissionStartedEvent instead.
void PublishProgress(Tarnwick::Core::EventAggregator& events, float progress) {
    auto event = Engine::New<MissionLoadProgressEvent>();
    event->progress(progress);
    events.Publish(event);
}

// Looks through all loaded scenes, not only the map's own, and takes the first match in scene and
// root order. Gives an empty reference when there is none, so callers have to test it.
Ref<SceneLightning> FindSceneLightning() {
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            if (auto lighting = root->GetComponentInChildren<SceneLightning>(false)) return lighting;
    return {};
}

}  // namespace

void Map::Construct(Ref<PlayerController> player, Ref<KelvoGameManager> gameManager, Ref<GameController> gameController,
                    Ref<MissionModes> missionModes, Ref<ZombieSpawner> spawner, Ref<Engine::Container> container) {
    m_PlayerController = std::move(player);
    m_GameManager = std::move(gameManager);
    m_GameController = std::move(gameController);
    m_MissionModes = std::move(missionModes);
    m_ZombieSpawner = std::move(spawner);
    m_DiContainer = std::move(container);
}

void Map::Awake() {
    for (const Ref<MissionSetting>& setting : missionSettings)
        if (setting) setting->gameObject().SetActive(false);
    // An early pick lets missionSetting(), spawnPoints() and path() answer before InitAsync has
    // run. It may find none; InitAsync picks again and has a fallback.
    if (m_GameManager && m_GameManager->mission() && m_GameManager->mission()->isReady())
        m_MissionSetting = FindMissionSetting(m_GameManager->mission()->levelMissionNumber());
}

// Matches missionNumber, not the position in the list: with descriptions numbered 3, 5, 5, the
// number 5 gives the second entry and the number 1 gives none. Empty entries are skipped.
Ref<MissionSetting> Map::FindMissionSetting(int32_t number) const {
    for (const Ref<MissionSetting>& setting : missionSettings)
        if (setting && setting->missionNumber == number) return setting;
    return {};
}

Ref<MissionModeSettings> Map::modeSettings() const {
    // A map outside a running game has no mission modes: its description's own mode stands.
    if (!m_MissionModes) return m_MissionSetting ? m_MissionSetting->missionModeSettings : nullptr;
    return m_MissionModes->modeSetting();
}

Ref<SpawnPoints> Map::spawnPoints() const {
    return m_MissionSetting ? m_MissionSetting->spawnPoints : Ref<SpawnPoints>();
}

// Falls back to m_Path when there is no description, no spawn points or no path in them, so the
// result is empty only if m_Path is too.
Ref<WayPointPath> Map::path() const {
    Ref<SpawnPoints> points = spawnPoints();
    if (points && points->path()) return points->path();
    return m_Path;
}

Ref<IMoveOnPath> Map::routeMover() const {
    if (m_MissionSetting && m_MissionSetting->attackTarget())
        if (const Ref<IGameEntity>& owner = m_MissionSetting->attackTarget()->owner())
            if (Ref<IMoveOnPath> mover = owner.As<IMoveOnPath>()) return mover;
    return m_PlayerController;
}

Engine::Task<> Map::InitAsync() {
    Ref<IMission> mission = m_GameManager->mission();
    // The mission is read afresh at each check, since it may be set or replaced while this waits.
    co_await Engine::Wait::Until([this] {
        Ref<IMission> running = m_GameManager->mission();
        return running && running->isReady();
    });
    // What was read before the wait may be empty or out of date; the steps below use this one.
    mission = m_GameManager->mission();
    PublishProgress(eventAggregator(), 0);
    m_MissionSetting = FindMissionSetting(mission->levelMissionNumber());
    // With descriptions 1, 2 and 3 and a mission numbered 7, the error is logged and description 1
    // is played. With an empty list the start-up ends here, so neither StartGame nor
    // MissionStartedEvent follows.
    if (!m_MissionSetting) {
        if (missionSettings.empty()) {
            Log::Error("There are no missions in this map. Cannot continue.");
            co_return;
        }
        Log::Error("Missing mission number {} in map using first one", mission->levelMissionNumber());
        m_MissionSetting = missionSettings.front();
    }
    // Has to follow the fallback above, because it hands on the mode and player settings of the
    // description finally chosen.
    m_MissionModes->SetMissionSetting(m_DiContainer, m_MissionSetting->missionModeSettings,
                                      m_MissionSetting->playerSettings);
    if (auto stage = m_PlayerController->GetComponent<PlayerStageLoader>())
        co_await stage->Load(m_MissionSetting, m_DiContainer, m_PlayerController);
    PublishProgress(eventAggregator(), 0.1f);
    if (Engine::Scene* own = gameObject().scene()) Engine::SceneManager::SetActive(*own);
    co_await Engine::Wait::NextFrame();
    if (Ref<SceneLightning> lighting = FindSceneLightning()) co_await lighting->LoadAsync(mission->scenarioName());
    PublishProgress(eventAggregator(), 0.3f);
    // Each description is told, with true only for the chosen one.
    for (const Ref<MissionSetting>& setting : missionSettings)
        if (setting) setting->StartAction(setting == m_MissionSetting);
    co_await m_GameManager->InitializeGame(Ref<Map>(this));
    // The same event object is published and then awaited, so work that listeners attach to it
    // holds back the 0.9 and the start of the game.
    auto loading = Engine::New<LoadingMissionComponentsEvent>(Ref<Map>(this), mission);
    eventAggregator().Publish(loading);
    co_await loading->WaitForAllTasks();
    PublishProgress(eventAggregator(), 0.9f);
    m_GameManager->StartGame();
    // From here on a condition may report, even while the delay below is still running.
    RegisterToMissionEndConditions();
    auto delay = Engine::New<BeforeMissionStartDelay>(mission);
    eventAggregator().Publish(delay);
    co_await delay->WaitForAllTasks();
    MapReady();
}

void Map::MapReady() {
    auto started = Engine::New<MissionStartedEvent>();
    started->mission = m_GameManager->mission();
    started->map = Ref<Map>(this);
    started->zombieSpawner = m_ZombieSpawner;
    eventAggregator().Publish(started);
    // The mood shown goes back on whole, with its fog, after whatever the start-up had turned off.
    if (Ref<SceneLightning> moods = FindSceneLightning(); moods && moods->scenario() && moods->gameObject().scene()) {
        // Fog is set before the scenario is loaded, so that the load already finds it on. Without
        // a scenario or scene, the current lighting gets the same treatment.
        moods->scenario()->SetFog(true);
        moods->scenario()->LoadForRuntime(*moods->gameObject().scene());
    } else if (auto lighting = Engine::Lighting::current()) {
        lighting->SetFog(true);
        lighting->Apply();
    }
}

void Map::RegisterToMissionEndConditions() {
    Ref<MissionModeSettings> mode = m_MissionSetting->missionModeSettings;
    const MissionModeSettings::EndConditions* table = mode ? mode->GameEndConditions() : nullptr;
    if (!table) {
        // Without a table the mission still runs, but no condition registered here can end it.
        Log::Error("GameEndConditions are null in {}", mode ? mode->name() : std::string());
        return;
    }
    Ref<Engine::Container> container = m_DiContainer;
    for (const auto& [state, conditions] : *table)
        for (const Ref<IMissionEndCondition>& condition : conditions) {
            if (!condition) continue;
            container->Inject(*condition);
            // The condition belongs to the mode settings and may outlive the map, so it holds the
            // map weakly. The state is copied, as the loop's reference is gone by the time the
            // callback runs.
            condition->ConditionStateChanged = [self = Engine::Weak<Map>(this), finish = state](bool holds) {
                if (!holds) return;
                if (auto map = self.Lock()) map->OnMissionEndConditionTriggered(finish).Forget();
            };
            // Comes last, so that a condition which already holds while initializing finds its
            // services and callback in place.
            condition->Initialize();
        }
}

Engine::Task<> Map::OnMissionEndConditionTriggered(GameFinishState state) {
    // Done before the frame passes, whatever the finish state, so that damage in between does not
    // change the player's fate.
    if (Ref<DestroyableObject> health = m_PlayerController->destroyableObject()) {
        health->isImmortal(true);
        health->Invalidate();
    }
    // Lets the condition's own call return before the game is ended.
    co_await Engine::Wait::NextFrame();
    m_GameController->EndGame(state, true);
}

// Also runs when nothing was registered, for instance when only Awake picked a description, so a
// condition's Destroy has to cope without an earlier Initialize.
void Map::UnregisterFromMissionEndConditions() {
    // Read through the description, not the game scene's mode manager: that scene may have gone first, and a
    // condition left watching would never start again in the next mission.
    if (!m_MissionSetting || !m_MissionSetting->missionModeSettings) return;
    const MissionModeSettings::EndConditions* table = m_MissionSetting->missionModeSettings->GameEndConditions();
    if (!table) return;
    for (const auto& [state, conditions] : *table)
        for (const Ref<IMissionEndCondition>& condition : conditions) {
            if (!condition) continue;
            // Cleared before Destroy, so that a change reported during the teardown cannot end the
            // game.
            condition->ConditionStateChanged = nullptr;
            condition->Destroy();
        }
}

void Map::OnDestroy() { UnregisterFromMissionEndConditions(); }

}  // namespace Kelvo
