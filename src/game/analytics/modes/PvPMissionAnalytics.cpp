/*
 * Reports each finished versus match twice: as a detailed event through ReportEvent, and as a
 * short win rate record published on the event aggregator. The mission end handler drops other
 * mission kinds and matches played while bots are recorded. OnMissionEnd then reads the room,
 * settings and versus data at that moment, so these must still hold the finished match when the
 * event arrives.
 */
#include "game/analytics/modes/PvPMissionAnalytics.h"

#include <array>
#include <utility>

#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/missionend/GameController.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

PvPMissionAnalytics::PvPMissionAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                         Sources sources)
    : AnalyticsBase(analyticsManager), m_EventAggregator(events), m_Sources(std::move(sources)) {
    Hear<GameController::MissionEndEventData>(events, [this](const GameController::MissionEndEventData& end) {
        // The callback is optional: calling an empty std::function would throw, so a missing one
        // counts as not recording.
        const bool recording = m_Sources.recordingBots && m_Sources.recordingBots();
        if (end.mission.As<PlayerVsPlayerMission>() && !recording) OnMissionEnd(end.win, end.duration);
    });
}

// Missing settings or settings data count as unranked, which also keeps trophies and bracket out
// of the event.
bool PvPMissionAnalytics::isRanked() const {
    return m_Sources.settings && m_Sources.settings->data() && m_Sources.settings->data()->isRankedMatch();
}

// Keys are prefix, place and suffix joined: "opponent_" gives opponent_wingman1_id, an empty
// prefix gives wingman1_id. A null player, a list shorter than three or an empty slot just leaves
// those keys out.
void PvPMissionAnalytics::AddTeam(const std::string& prefix, const Engine::Ref<PVP::PlayerLobbyData>& player) {
    static constexpr std::array<const char*, 3> kPlaces{"leader", "wingman1", "wingman2"};
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        const auto hero = player && i < player->heroes.size() ? player->heroes[i] : nullptr;
        if (!hero) continue;
        m_Parameters.Set(prefix + kPlaces[i] + "_id", hero->heroId);
        m_Parameters.Set(prefix + kPlaces[i] + "_power", hero->heroPower);
    }
}

void PvPMissionAnalytics::OnMissionEnd(bool won, float duration) {
    const auto& room = m_Sources.room;
    const auto local = room ? room->localPlayerProgress() : nullptr;
    const auto opponent = room ? room->opponentPlayerProgress() : nullptr;
    const bool againstBot = room && room->isLocal();
    m_EventName = "versus_mission_end";
    m_Parameters.Clear();
    m_Parameters.Set("against_bot", againstBot);
    // The opponent's id is sent for human opponents only.
    if (!againstBot && opponent && opponent->data()) m_Parameters.Set("opponent_player_id", opponent->data()->playerID);
    AddTeam("", local ? local->data() : nullptr);
    AddTeam("opponent_", opponent ? opponent->data() : nullptr);
    m_Parameters.Set("won", won);
    // An event carries either finish_time or zombies_left, never both.
    if (won)
        m_Parameters.Set("finish_time", duration);
    else
        m_Parameters.Set("zombies_left", opponent ? opponent->remainingKills() : 0);
    const bool ranked = isRanked();
    m_Parameters.Set("type", ranked);
    m_Parameters.Set("zombies_sent", local ? local->zombiesSent : 0);
    // Both directions are read from the local player's progress: what he received is what the
    // opponent sent.
    m_Parameters.Set("opponent_zombies_sent", local ? local->zombiesReceived : 0);
    const auto data = m_Sources.versus ? m_Sources.versus->data() : nullptr;
    if (ranked && data) {
        // A loss is sent as a negative number: defeatTrophies of 12 becomes -12, a win with
        // victoryTrophies of 30 stays 30.
        m_Parameters.Set("trophies", won ? data->victoryTrophies() : -data->defeatTrophies());
        m_Parameters.Set("bracket", data->soloBracketIndex());
    }
    ReportEvent();
    // This record has its own parameters and does not use m_Parameters. The bracket is sent as
    // text so that "none" can stand for unranked matches or missing versus data.
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        "versus_winrate",
        AnalyticPairs{
            {"player_level", AnalyticsPlayerLevel(m_Sources.player)},
            {"finished", won},
            {"enemy", std::string(againstBot ? "bot" : "human")},
            {"versus_bracket_id", ranked && data ? std::to_string(data->soloBracketIndex()) : std::string("none")}},
        AnalyticSites::Vantor));
}

}  // namespace Kelvo
