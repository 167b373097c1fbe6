/*
 * Builds a versus mission from one row of the missions table and answers the game's questions
 * about it. Scene names of the form "map-Mood" are taken apart here: the part before the dash
 * becomes the level, and the row's moods become the list of scenarios that SetScenario accepts.
 * Coefficients of 0 or less are read as 1, so an unfilled cell leaves the enemies unchanged.
 */
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/JsonSerializer.h"

#include "game/model/tables/versus/PlayerVsPlayerBracketsConfig.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"

namespace Kelvo {

PlayerVsPlayerMission::PlayerVsPlayerMission(const PlayerVsPlayerMissionsConfigRow& row,
                                             std::vector<Engine::Ref<Hero>> team,
                                             Engine::Ref<PVP::PlayerLobbyData> opponent, bool isBot, bool isRanked)
    : m_MissionId(row.missionId()),
      m_LevelName(MapOf(row.sceneName())),
      m_Scenarios(ScenariosOf(row)),
      m_LevelMission(row.levelMission()),
      m_TimeLimit(row.timeLimit()),
      m_SpeedCoefficient(row.enemyMovementSpeedCoefficient() > 0 ? row.enemyMovementSpeedCoefficient() : 1),
      m_Team(std::move(team)),
      m_Opponent(std::move(opponent)),
      m_IsBot(isBot),
      m_IsRanked(isRanked) {
    // Needs m_Scenarios filled, as the row's own scene counts as the mood only if it is in that
    // list.
    SetScenario(row.sceneName());
}

std::vector<std::string> PlayerVsPlayerMission::ScenariosOf(const PlayerVsPlayerMissionsConfigRow& row) {
    const std::string levelName = MapOf(row.sceneName());
    std::vector<std::string> scenarios;
    if (row.scenarioName().empty()) return scenarios;
    try {
        // For the scene "Harbor-Day" the text ["Day","Night"] gives "Harbor-Day" and
        // "Harbor-Night". The text is parsed before the first name is added, so a malformed one
        // leaves the list empty, just like a row without moods.
        for (const auto& mood : Engine::JsonSerializer::FromText<std::vector<std::string>>(row.scenarioName()))
            scenarios.push_back(levelName + "-" + mood);
    } catch (const std::exception& error) {
        Engine::Log::Error("#PVP# the moods of versus mission {} are no list of names: {}", row.missionId(),
                           error.what());
    }
    return scenarios;
}

std::string PlayerVsPlayerMission::RandomScenarioOf(const PlayerVsPlayerMissionsConfigRow& row,
                                                    Engine::Random& random) {
    const auto scenarios = ScenariosOf(row);
    // An empty list has no index to draw, so the random source is left untouched.
    if (scenarios.empty()) return {};
    return scenarios[static_cast<size_t>(random.Range(0, static_cast<int>(scenarios.size())))];
}

std::string PlayerVsPlayerMission::MapOf(const std::string& sceneName) {
    // "Harbor-Day" gives "Harbor". Without a dash, find returns npos and substr keeps the whole
    // name.
    return sceneName.substr(0, sceneName.find('-'));
}

void PlayerVsPlayerMission::SetScenario(const std::string& sceneName) {
    // An unknown name clears the scenario; the one set before is not kept.
    m_ScenarioName = std::ranges::find(m_Scenarios, sceneName) != m_Scenarios.end() ? sceneName : std::string();
}

std::vector<std::string> PlayerVsPlayerMission::CollectAssets() const {
    std::vector<std::string> assets{m_LevelName};
    // A row without moods still needs a lighting scene: "Harbor" then lists "Harbor" and
    // "Harbor-Day".
    if (m_Scenarios.empty()) assets.push_back(m_LevelName + "-Day");
    assets.insert(assets.end(), m_Scenarios.begin(), m_Scenarios.end());
    return assets;
}

void PlayerVsPlayerMission::SetBracket(const PlayerVsPlayerBracketsConfigRow& bracketRow) {
    // An empty cell reads 0, which would leave the enemies without health; it keeps them as they are.
    m_HpCoefficient = bracketRow.healthCoefficient() > 0 ? bracketRow.healthCoefficient() : 1;
    m_DamageCoefficient = bracketRow.damageCoefficient() > 0 ? bracketRow.damageCoefficient() : 1;
}

std::optional<float> PlayerVsPlayerMission::timeLimit() const {
    // A limit of 0 or less means an untimed match, while 90 comes back as 90 seconds.
    if (m_TimeLimit <= 0) return std::nullopt;
    return static_cast<float>(m_TimeLimit);
}

std::string PlayerVsPlayerMission::opponentName() const { return m_Opponent ? m_Opponent->name : std::string(); }

}  // namespace Kelvo
