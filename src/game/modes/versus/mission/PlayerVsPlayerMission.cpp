#include "game/modes/versus/mission/PlayerVsPlayerMission.h"

#include "game/model/tables/versus/PlayerVsPlayerBracketsConfig.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"

namespace Kelvo {

PlayerVsPlayerMission::PlayerVsPlayerMission(const PlayerVsPlayerMissionsConfigRow& row,
                                             std::vector<Engine::Ref<Hero>> team,
                                             Engine::Ref<PVP::PlayerLobbyData> opponent, bool isBot, bool isRanked)
    : m_MissionId(row.missionId()),
      m_LevelName(MapOf(row.sceneName())),
      m_ScenarioName(row.sceneName() == m_LevelName ? std::string() : row.sceneName()),
      m_LevelMission(row.levelMission()),
      m_TimeLimit(row.timeLimit()),
      m_SpeedCoefficient(row.enemyMovementSpeedCoefficient() > 0 ? row.enemyMovementSpeedCoefficient() : 1),
      m_Team(std::move(team)),
      m_Opponent(std::move(opponent)),
      m_IsBot(isBot),
      m_IsRanked(isRanked) {}

std::string PlayerVsPlayerMission::MapOf(const std::string& sceneName) {
    return sceneName.substr(0, sceneName.find('-'));
}

void PlayerVsPlayerMission::SetScenario(const std::string& sceneName) {
    m_ScenarioName = MapOf(sceneName) == m_LevelName && sceneName != m_LevelName ? sceneName : std::string();
}

void PlayerVsPlayerMission::SetBracket(const PlayerVsPlayerBracketsConfigRow& bracketRow) {
    // An empty cell reads 0, which would leave the enemies without health; it keeps them as they are.
    m_HpCoefficient = bracketRow.healthCoefficient() > 0 ? bracketRow.healthCoefficient() : 1;
    m_DamageCoefficient = bracketRow.damageCoefficient() > 0 ? bracketRow.damageCoefficient() : 1;
}

std::optional<float> PlayerVsPlayerMission::timeLimit() const {
    if (m_TimeLimit <= 0) return std::nullopt;
    return static_cast<float>(m_TimeLimit);
}

std::string PlayerVsPlayerMission::opponentName() const { return m_Opponent ? m_Opponent->name : std::string(); }

}  // namespace Kelvo
