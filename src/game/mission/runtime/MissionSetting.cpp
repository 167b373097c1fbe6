#include "game/mission/runtime/MissionSetting.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/lighting/MissionBlock.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/PlayerMissionSettings.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/power/HeroPower.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

using Engine::Log;

KELVO_REGISTER(MissionSetting);
KELVO_REGISTER(MissionModeSettings);
KELVO_REGISTER(PlayerMissionSettings);

void PlayerMissionSettings::Describe(Engine::Type<PlayerMissionSettings>& type) {
    type.Name("Kelvo::PlayerMissionSettings")
        .Base<Engine::DataAsset>()
        .Field("movement", &PlayerMissionSettings::movement)
        .Field("drawWeaponDelay", &PlayerMissionSettings::drawWeaponDelay)
        .Field("fireShakeMultiplier", &PlayerMissionSettings::fireShakeMultiplier)
        .Field("footstepSoundsAreAllowed", &PlayerMissionSettings::footstepSoundsAreAllowed)
        .Field("cameraBobs", &PlayerMissionSettings::cameraBobs)
        .Field("nearbyEnemiesStopPlayerMovement", &PlayerMissionSettings::nearbyEnemiesStopPlayerMovement)
        .Field("detectedEnemiesReversePlayerMovement", &PlayerMissionSettings::detectedEnemiesReversePlayerMovement)
        .Field("wingmen1Position", &PlayerMissionSettings::wingmen1Position)
        .Field("wingmen2Position", &PlayerMissionSettings::wingmen2Position)
        .Field("stageModel", &PlayerMissionSettings::stageModel);
}

namespace {

/// A mission's seed for its random elements, from a stream of the program's seed: a run of one seed picks the same
/// elements, and the shared stream, which the fights draw from, is left as it was. A versus match reseeds the
/// mission with the seed both devices share.
uint32_t NextMissionSeed() {
    static Engine::Random missions([] {
        const Engine::AppOptions* options = Engine::Application::runningOptions();
        return (options ? options->seed : 1u) ^ 0x68E31DA4u;
    }());
    return missions.NextUInt();
}

}  // namespace

void MissionSetting::Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<SettingsManager> settingsManager,
                               Engine::Ref<MissionManager> missionManager, Engine::Ref<PlayerController> player,
                               Engine::Ref<TutorialManager> tutorialManager) {
    m_GameManager = std::move(gameManager);
    m_SettingsManager = std::move(settingsManager);
    m_Player = std::move(player);
    m_TutorialManager = std::move(tutorialManager);
    m_Mission = missionManager->selectedMission();
    if (!m_AttackTarget && m_Player) m_AttackTarget = m_Player->destroyableObject();
    m_Random = SeededRandom(NextMissionSeed());
}

float MissionSetting::enemiesHpCoefficient() const { return m_Mission ? m_Mission->enemyHpCoefficient() : 1; }
float MissionSetting::enemiesDmgCoefficient() const { return m_Mission ? m_Mission->enemyDamageCoefficient() : 1; }
float MissionSetting::enemyMovementSpeedCoefficient() const {
    return m_Mission ? m_Mission->enemyMovementSpeedCoefficient() : 1;
}
float MissionSetting::enemyMovementBonusFromPlayer() const {
    return m_Mission ? m_Mission->enemyMovementBonusFromPlayer() : 1;
}

void MissionSetting::StartAction(bool active) {
    gameObject().SetActive(active);
    if (!active) return;
    // A description that names no target has the enemies go for the player.
    if (!m_AttackTarget && m_Player) m_AttackTarget = m_Player->destroyableObject();
    SetTargetHP();
    PrepareSpawnPoints();
    if (auto blockData = GetComponent<MissionBlockData>()) blockData->PrepareMission(*this);
    Log::Info("MissionSetting: Mission is starting with dmg: {} and hp: {}", enemiesDmgCoefficient(),
              enemiesHpCoefficient());
}

void MissionSetting::PrepareSpawnPoints() {
    if (!spawnPoints) return;
    spawnPoints->Load();
    // Kinds the player has not met yet are swapped before the mission lists what it loads.
    if (!m_Mission || !m_Mission->swapUnIntroducedEnemies()) return;
    for (const auto& point : spawnPoints->spawnPointsAll())
        if (point) point->SwapNonIntroducedEnemies();
}

std::vector<Engine::Ref<ZombieType>> MissionSetting::GetUsedZombieTypes() const {
    auto kinds = m_ZombieTypes;
    if (!spawnPoints) return kinds;
    // An arena's points send what its waves give them, so the waves name kinds too; a point's own kinds (a titan
    // on its preload point) still come.
    if (auto arena = GetComponentInChildren<ArenaSpawnSettings>(true)) {
        const bool swap = m_Mission && m_Mission->swapUnIntroducedEnemies();
        for (auto& kind : arena->GetUsedAlienTypes(swap))
            if (kind) kinds.push_back(kind);
    }
    for (const auto& point : spawnPoints->spawnPointsAll())
        if (point)
            for (auto& kind : point->GetUsedAlienTypes())
                if (kind) kinds.push_back(kind);
    return kinds;
}

void MissionSetting::SetTargetHP() {
    if (!m_AttackTarget) return;
    // A description played without a team (no running mission) keeps the health its target was given.
    if (const int32_t team = TeamHealth(); team > 0) {
        m_AttackTarget->maxHP(static_cast<float>(team));
        m_AttackTarget->Refill(1);
    }
    // Until every tutorial is done, the tutorial keeps the team from falling; a target of an earlier mission
    // keeps one saver.
    m_AttackTarget->RemoveDamageModifier(kTutorialSaverPriority, m_Player.get());
    if (m_Player && !(m_TutorialManager && m_TutorialManager->allTutorialsComplete()))
        m_AttackTarget->AddDamageModifier(kTutorialSaverPriority, m_Player.get(),
                                          [player = Engine::Weak<PlayerController>(m_Player.get())](DamageInfo info) {
                                              auto saver = player.Lock();
                                              return saver ? saver->TutorialHealthSaver(std::move(info)) : info;
                                          });
}

int32_t MissionSetting::TeamHealth() const {
    if (!m_Mission) return 0;
    int32_t total = 0;
    for (const Engine::Ref<Hero>& hero : {m_Mission->leader(), m_Mission->wingMan1(), m_Mission->wingMan2()})
        if (hero) total += HeroItemsFactory::PowerOf(*hero).totalHealth();
    return total;
}

void MissionSetting::SetRandomElementSeed(uint32_t seed) {
    Log::Info("Mission settings: set seed {}", seed);
    m_Random = SeededRandom(seed);
}

ElementType MissionSetting::GetRandomAlienElementType() {
    if (!m_Mission) return ElementType::Toxic;
    const auto probabilities = m_Mission->enemyProbabilities();
    if (probabilities.empty()) return ElementType::Toxic;
    float r = m_Random.NextFloat();
    for (const auto& [probability, element] : probabilities) {
        r -= probability;
        if (r <= 0) return element;
    }
    return ElementType::Toxic;
}

void MissionSetting::FillMissionSetting() {
    if (!checkPoints) checkPoints = GetComponentInChildren<CheckPoints>(false);
    if (!spawnPoints) spawnPoints = GetComponentInChildren<SpawnPoints>(false);
}

}  // namespace Kelvo
