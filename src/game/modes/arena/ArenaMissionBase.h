#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/data/competition/IArenaData.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/NeutralMission.h"

namespace Kelvo {

class MissionManager;

/// A mission of the arena or of the holiday arena: waves up to a boss, played against a leaderboard. The waves
/// grow harder as they come, so the wave spawner sets its enemy coefficients while it runs.
class ArenaMissionBase : public NeutralMissionOf<IDynamicDifficultyMission>, public IArenaMission {
public:
    using IDynamicDifficultyMission::enemyDamageCoefficient;
    using IDynamicDifficultyMission::enemyHpCoefficient;
    using IDynamicDifficultyMission::enemyMovementSpeedCoefficient;

    /// The mission as it stood when a request started, for the listeners of its reply.
    struct Snapshot {
        std::string levelName;
        int32_t levelMissionNumber = 0;
        std::string missionName;
        MissionTargetType missionTargetType = MissionTargetType::Player;
        /// The heroes the arena's bracket asks for, as its rule: `None` where it asks nothing.
        ElementType element = ElementType::None;
        Faction faction = Faction::None;
        WeaponType leaderWeaponType = WeaponType::None;
        Engine::Ref<Hero> leader, wingMan1, wingMan2;
        int32_t reachedWave = 0;
        int32_t maxWave = 0;
    };

    /// The map, the hero rule, the wave the run starts from and the boss's wave of the player's bracket.
    void ReadArena(const IArenaData& data) {
        SetArena(data.levelName(), data.levelMissionNumber(), data.startWave(), data.maxWave());
        SetRule(data.element(), data.faction(), data.weaponType());
    }
    /// The map, its description's number, the wave the run starts from and the boss's wave.
    void SetArena(std::string levelName, int32_t levelNumber, int32_t startWave, int32_t maxWave) {
        m_LevelName = std::move(levelName);
        m_LevelNumber = levelNumber;
        m_StartWave = startWave;
        m_MaxWave = maxWave;
    }
    /// The heroes the bracket asks for: an element, a faction or the leader's weapon class, `None` where it asks
    /// nothing. The enemies are of the element asked for.
    void SetRule(ElementType element, Faction faction, WeaponType leaderType) {
        m_Element = element;
        m_Faction = faction;
        m_LeaderType = leaderType;
    }
    void SetSquad(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2) {
        m_Leader = std::move(leader);
        m_WingMan1 = std::move(wingMan1);
        m_WingMan2 = std::move(wingMan2);
    }

    /// A bracket's level name is a map's, or a map's, a dash and a scenario's: the map is the part before the dash.
    std::string levelName() const override { return m_LevelName.substr(0, m_LevelName.find('-')); }
    /// The whole name when it names a scenario; empty otherwise.
    std::string scenarioName() const override {
        return m_LevelName.find('-') == std::string::npos ? std::string() : m_LevelName;
    }
    /// The mission service that lists what a run downloads.
    void SetMissionManager(Engine::Weak<MissionManager> missions) { m_Missions = std::move(missions); }
    /// The map and scenario, the content of every kind that may stand in for one of the map's kinds, then the rest
    /// of the map's entry: the arena swaps kinds the player has not met during the run, where no download can wait.
    /// Without the mission service, the map and scenario alone.
    std::vector<std::string> CollectAssets() const override;
    /// The arena may bring kinds the player has not met yet, each in a substitute's place.
    bool swapUnIntroducedEnemies() const override { return true; }
    int32_t levelMissionNumber() const override { return m_LevelNumber; }
    /// Text ids, as the pause screen translates them.
    std::string missionName() const override { return "ID_ArenaMissionName"; }
    std::string missionDescription() const override { return "ID_ArenaMissionDescription"; }
    Engine::Ref<Hero> leader() const override { return m_Leader; }
    Engine::Ref<Hero> wingMan1() const override { return m_WingMan1; }
    Engine::Ref<Hero> wingMan2() const override { return m_WingMan2; }
    int32_t reachedWave() const override { return m_StartWave; }
    int32_t maxWave() const override { return m_MaxWave; }
    ElementType element() const override { return m_Element; }
    Faction faction() const override { return m_Faction; }
    WeaponType leaderType() const override { return m_LeaderType == WeaponType::None ? WeaponType::All : m_LeaderType; }
    /// The wingmen are bound to the leader's class.
    WeaponType wingMenType() const override { return leaderType(); }
    std::vector<IMission::EnemyProbability> enemyProbabilities() const override {
        if (m_Element == ElementType::None) return {};
        return {{1.0f, m_Element}};
    }
    /// The regular arena plays the map's own difficulty sheet.
    std::string GetMapConfig(const std::string& baseConfigName) const override { return baseConfigName; }

    float enemyHpCoefficient() const override { return m_HpCoefficient; }
    float enemyDamageCoefficient() const override { return m_DamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override { return m_SpeedCoefficient; }
    void enemyHpCoefficient(float value) override { m_HpCoefficient = value; }
    void enemyDamageCoefficient(float value) override { m_DamageCoefficient = value; }
    void enemyMovementSpeedCoefficient(float value) override { m_SpeedCoefficient = value; }

    Snapshot GetSnapshot() const {
        Snapshot snapshot;
        snapshot.levelName = levelName();
        snapshot.levelMissionNumber = levelMissionNumber();
        snapshot.missionName = missionName();
        snapshot.missionTargetType = missionTargetType();
        snapshot.element = m_Element;
        snapshot.faction = m_Faction;
        snapshot.leaderWeaponType = m_LeaderType;
        snapshot.leader = leader();
        snapshot.wingMan1 = wingMan1();
        snapshot.wingMan2 = wingMan2();
        snapshot.reachedWave = reachedWave();
        snapshot.maxWave = maxWave();
        return snapshot;
    }

private:
    Engine::Weak<MissionManager> m_Missions;
    std::string m_LevelName;
    int32_t m_LevelNumber = 1;
    int32_t m_StartWave = 0;
    int32_t m_MaxWave = 0;
    float m_HpCoefficient = 1;
    float m_DamageCoefficient = 1;
    float m_SpeedCoefficient = 1;
    Engine::Ref<Hero> m_Leader, m_WingMan1, m_WingMan2;
    ElementType m_Element = ElementType::None;
    Faction m_Faction = Faction::None;
    WeaponType m_LeaderType = WeaponType::None;
};

}  // namespace Kelvo
