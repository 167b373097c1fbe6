#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/modes/missions/NeutralMission.h"
#include "game/modes/versus/IPlayerVsPlayerMission.h"

namespace Engine {
class Random;
}

namespace Kelvo {

class PlayerVsPlayerBracketsConfigRow;
class PlayerVsPlayerMissionsConfigRow;

namespace PVP {
class PlayerLobbyData;
}

/// A versus match on one of the versus maps: the player's team against an opponent's, racing to the map's
/// required kills. The row of the versus missions' table names the map, its lighting and the enemies' pace.
class PlayerVsPlayerMission : public Engine::Object, public NeutralMissionOf<IMission>, public IPlayerVsPlayerMission {
public:
    static void Describe(Engine::Type<PlayerVsPlayerMission>& type) { type.Name("Kelvo::PlayerVsPlayerMission"); }
    PlayerVsPlayerMission(const PlayerVsPlayerMissionsConfigRow& row, std::vector<Engine::Ref<Hero>> team,
                          Engine::Ref<PVP::PlayerLobbyData> opponent, bool isBot, bool isRanked);

    /// The map scene of a "map-Mood" scene name.
    static std::string MapOf(const std::string& sceneName);
    /// The moods the row offers, each as its lighting scene "map-Mood", in the row's order.
    static std::vector<std::string> ScenariosOf(const PlayerVsPlayerMissionsConfigRow& row);
    /// One of the row's moods, each as likely, drawn once a match; none when the row names none.
    static std::string RandomScenarioOf(const PlayerVsPlayerMissionsConfigRow& row, Engine::Random& random);

    int32_t missionId() const { return m_MissionId; }
    std::string levelName() const override { return m_LevelName; }
    std::string scenarioName() const override { return m_ScenarioName; }
    /// The mood of the match: one of the row's, as a host named it; any other name gives the map's own look.
    void SetScenario(const std::string& sceneName);
    /// The map and each of its moods, or its day look when the row names none.
    std::vector<std::string> CollectAssets() const override;
    /// Kinds the player or the opponent has not met yet come as kinds both have met.
    bool swapUnIntroducedEnemies() const override { return true; }
    int32_t levelMissionNumber() const override { return m_LevelMission; }
    std::string missionName() const override { return "ID_VersusMissionName"; }
    Engine::Ref<Hero> leader() const override { return HeroAt(0); }
    Engine::Ref<Hero> wingMan1() const override { return HeroAt(1); }
    Engine::Ref<Hero> wingMan2() const override { return HeroAt(2); }
    float enemyHpCoefficient() const override { return m_HpCoefficient; }
    float enemyDamageCoefficient() const override { return m_DamageCoefficient; }
    float enemyMovementSpeedCoefficient() const override { return m_SpeedCoefficient; }
    /// The enemies of a team-power bracket are as tough and hit as hard as its row says.
    void SetBracket(const PlayerVsPlayerBracketsConfigRow& bracketRow);
    /// The day's weapon kinds a leader may carry; wingmen may carry any.
    WeaponType leaderType() const override { return m_LeaderType; }
    void SetLeaderType(WeaponType type) { m_LeaderType = type; }
    /// Versus asks no tier; every hero has the first.
    int32_t requiredTier() const override { return 1; }
    std::optional<float> timeLimit() const override;
    std::vector<IMission::EnemyProbability> enemyProbabilities() const override { return m_EnemyProbabilities; }
    void SetEnemyProbabilities(std::vector<IMission::EnemyProbability> probabilities) {
        m_EnemyProbabilities = std::move(probabilities);
    }

    const std::vector<Engine::Ref<Hero>>& team() const { return m_Team; }
    /// The leader, then the wingmen.
    void SetTeam(std::vector<Engine::Ref<Hero>> team) { m_Team = std::move(team); }
    const Engine::Ref<PVP::PlayerLobbyData>& opponent() const { return m_Opponent; }
    bool isBot() const { return m_IsBot; }
    bool isRanked() const { return m_IsRanked; }

    bool playerWasKilled() const override { return m_PlayerWasKilled; }
    void SetPlayerWasKilled(bool killed) { m_PlayerWasKilled = killed; }
    /// Game seconds from the match's start to its end; the match stands still while a player reconnects.
    double totalTime() const { return m_TotalTime; }
    void SetTotalTime(double seconds) { m_TotalTime = seconds; }
    std::string opponentName() const override;

private:
    Engine::Ref<Hero> HeroAt(size_t index) const { return index < m_Team.size() ? m_Team[index] : nullptr; }

    int32_t m_MissionId = 0;
    std::string m_LevelName;
    std::string m_ScenarioName;
    std::vector<std::string> m_Scenarios;
    int32_t m_LevelMission = 1;
    int32_t m_TimeLimit = 0;
    float m_HpCoefficient = 1;
    float m_DamageCoefficient = 1;
    float m_SpeedCoefficient = 1;
    WeaponType m_LeaderType = WeaponType::All;
    std::vector<Engine::Ref<Hero>> m_Team;
    Engine::Ref<PVP::PlayerLobbyData> m_Opponent;
    std::vector<IMission::EnemyProbability> m_EnemyProbabilities;
    bool m_IsBot = true;
    bool m_IsRanked = false;
    bool m_PlayerWasKilled = false;
    double m_TotalTime = 0;
};

}  // namespace Kelvo
