#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/hud/InGameEffect.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/PlayerMissionSettings.h"
#include "game/mission/runtime/SeededRandom.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

class CheckPoints;
class IMission;
class KelvoGameManager;
class MissionManager;
class MissionModeSettings;
class PlayerController;
class PlayerMissionSettings;
class SettingsManager;
class SpawnPoints;
class TutorialManager;

/// One way of playing a map, in the map scene: the mission's number on the map, what the enemies attack, the
/// route's checkpoints, the spawn points, and the mode and player assets. The map starts the one whose number the
/// running mission has and switches the others off.
class MissionSetting : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionSetting>& type) {
        type.Name("Kelvo::MissionSetting")
            .Base<Engine::Component>()
            .Field("missionNumber", &MissionSetting::missionNumber)
            .Field("attackTarget", &MissionSetting::m_AttackTarget)
            .Field("disableTacticalRetreat", &MissionSetting::m_DisableTacticalRetreat)
            .Field("checkPoints", &MissionSetting::checkPoints)
            .Field("spawnPoints", &MissionSetting::spawnPoints)
            .Field("missionModeSettings", &MissionSetting::missionModeSettings)
            .Field("playerSettings", &MissionSetting::playerSettings)
            .Field("missionEndEffects", &MissionSetting::m_EndEffects)
            .Field("playerStationaryPosition", &MissionSetting::playerStationaryPosition)
            .Field("firstLookPoint", &MissionSetting::m_FirstLookPoint)
            .Owned("abilitySettings", &MissionSetting::m_AbilitySettings)
            .Field("enemyHpBonus", &MissionSetting::m_EnemyHpBonus);
    }
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<SettingsManager> settingsManager,
                   Engine::Ref<MissionManager> missionManager, Engine::Ref<PlayerController> player,
                   Engine::Ref<TutorialManager> tutorialManager);

    /// Switches the description on or off; an active one sets the target's health and prepares its blocks.
    void StartAction(bool active);
    void SetRandomElementSeed(uint32_t seed);
    ElementType GetRandomAlienElementType();
    /// The first ability setting of the kind; none when there is none.
    template <class T>
    bool TryGetAbilitySetting(Engine::Ref<T>& found) const {
        for (const auto& setting : m_AbilitySettings)
            if (auto typed = setting.template As<T>()) {
                found = typed;
                return true;
            }
        found = {};
        return false;
    }
    /// The enemy kinds of the spawn points and those added; kinds may repeat.
    std::vector<Engine::Ref<ZombieType>> GetUsedZombieTypes() const;
    void AddZombieType(Engine::Ref<ZombieType> kind) { m_ZombieTypes.push_back(std::move(kind)); }
    /// Editing aid: unset checkpoints and spawn points are taken from the description's object and below.
    void FillMissionSetting();
    static constexpr int kTutorialSaverPriority = 200;

    /// The effects played at the end, by finish state; a state may have none.
    std::map<GameFinishState, std::vector<Engine::Ref<IInGameEffect>>>& missionEndEffects() { return m_EndEffects; }
    /// The health of what the enemies attack.
    const Engine::Ref<DestroyableObject>& attackTarget() const { return m_AttackTarget; }
    void attackTarget(Engine::Ref<DestroyableObject> target) { m_AttackTarget = std::move(target); }
    const Engine::Ref<Engine::Transform>& firstLookPoint() const { return m_FirstLookPoint; }
    bool supportsTacticalRetreat() const { return !m_DisableTacticalRetreat; }
    float enemyHpBonus() const { return m_EnemyHpBonus; }
    void enemyHpBonus(float bonus) { m_EnemyHpBonus = bonus; }
    float enemiesHpCoefficient() const;
    float enemiesDmgCoefficient() const;
    float enemyMovementSpeedCoefficient() const;
    float enemyMovementBonusFromPlayer() const;
    const Engine::Ref<IMission>& mission() const { return m_Mission; }

    int32_t missionNumber = 0;
    Engine::Ref<CheckPoints> checkPoints;
    Engine::Ref<SpawnPoints> spawnPoints;
    Engine::Ref<MissionModeSettings> missionModeSettings;
    Engine::Ref<PlayerMissionSettings> playerSettings;
    Engine::Ref<Engine::Transform> playerStationaryPosition;

private:
    /// The target's health is the team's: the leader's and each wingman's whole health.
    void SetTargetHP();
    int32_t TeamHealth() const;
    /// Gathers the spawn points and swaps the kinds the mission must not send yet.
    void PrepareSpawnPoints();

    Engine::Ref<DestroyableObject> m_AttackTarget;
    bool m_DisableTacticalRetreat = false;
    std::map<GameFinishState, std::vector<Engine::Ref<IInGameEffect>>> m_EndEffects;
    Engine::Ref<IMission> m_Mission;
    Engine::Ref<Engine::Transform> m_FirstLookPoint;
    // The placement settings of the ability kinds, each an `AbilityMissionSetting`.
    std::vector<Engine::Ref<Engine::Object>> m_AbilitySettings;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<TutorialManager> m_TutorialManager;
    SeededRandom m_Random;
    float m_EnemyHpBonus = 1;
    std::vector<Engine::Ref<ZombieType>> m_ZombieTypes;
};

}  // namespace Kelvo
