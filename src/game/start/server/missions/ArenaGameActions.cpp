/*
 * Fills the forms that open and close arena and holiday arena runs, and passes the closing reply
 * on to the leaderboard cache. The end constructors forward to EndArenaGameActionOf, which copies
 * the run's state and writes its figures into postData. On success ApplyArenaEnd first has
 * EndGameActionBase apply player data and rewards, then refills the caller's leaderboard. The
 * create actions only log on success and keep their snapshots for later readers.
 */
#include "game/start/server/missions/ArenaGameActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/heroes/Hero.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(CreateArenaGameAction);
KELVO_REGISTER(CreateHolidayArenaGameAction);
KELVO_REGISTER(EndArenaGameAction);
KELVO_REGISTER(EndHolidayArenaGameAction);

// The stored cost and the form follow the same flag. With a ticket price of 5, a free run has
// attemptCost 0 and sends "isFree"; a paid run has attemptCost 5 and sends "ticketPrice" as 5.
CreateArenaGameAction::CreateArenaGameAction(const ArenaMissionBase& mission, const ArenaData& data, bool isFree,
                                             int32_t ticketPrice, const std::string& arenaId, bool withAdBuff)
    : attemptCost(isFree ? 0 : ticketPrice), missionSnapshot(mission.GetSnapshot()), dataSnapshot(data.GetSnapshot()) {
    // These three values come from the arena data and replace whatever the mission snapshot held.
    // The holiday action leaves its mission snapshot as taken.
    missionSnapshot.element = data.element();
    missionSnapshot.faction = data.faction();
    missionSnapshot.leaderWeaponType = data.weaponType();
    postData["arenaId"] = arenaId;
    // The key is left out when there is no ad buff, not sent as "0".
    if (withAdBuff) postData["isAd"] = "1";
    // Exactly one of the two keys is written, so a free run never carries a price.
    if (isFree)
        postData["isFree"] = "1";
    else
        postData["ticketPrice"] = CommandText::Int(ticketPrice);
}

void CreateArenaGameAction::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}, arena game created",
                      Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

// Sends only the arena id. The theme stays on the action for local readers and is not part of the
// form.
CreateHolidayArenaGameAction::CreateHolidayArenaGameAction(const ArenaMissionBase& mission,
                                                           const HolidayArena::HolidayArenaData& data,
                                                           const std::string& arenaId)
    : missionSnapshot(mission.GetSnapshot()), dataSnapshot(data.GetSnapshot()), arenaTheme(data.theme()) {
    postData["arenaId"] = arenaId;
}

void CreateHolidayArenaGameAction::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}, holiday arena game created",
                      Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

// Reaching wave 10 of 10 with 1234.9 damage gives "1234". Stopping at wave 9 of 10 with 50 damage
// logs the error and gives "0".
std::string ArenaBossDamageText(int32_t reachedWave, int32_t maxWave, double bossDamage) {
    // This only reports the mismatch; the result is decided below. Damage up to 1.0 in an
    // unfinished run passes without a log entry.
    if (reachedWave < maxWave && bossDamage > 1.0)
        Engine::Log::Error("Should not happen. Player reached {}/{} wave and has {} boss damage", reachedWave, maxWave,
                           bossDamage);
    // Must come before the cast, because converting NaN or infinity to an integer is undefined.
    if (reachedWave < maxWave || !std::isfinite(bossDamage)) return "0";
    // Cut toward zero; a damage beyond the 64-bit range is held at its edge rather than left undefined.
    const double cut = std::trunc(bossDamage);
    // The bound lies a little under 2^63, about 9.223e18, so whatever passes both checks fits the
    // cast. INT64_MAX itself rounds up to 2^63 as a double and would make a poor limit. A value
    // such as 9.21e18 would still fit but is raised to the maximum too.
    if (cut >= 9.2e18) return CommandText::Int(INT64_MAX);
    if (cut <= -9.2e18) return CommandText::Int(INT64_MIN);
    return CommandText::Int(static_cast<int64_t>(cut));
}

// The base takes over playerManager, rewardParsing and rewards by move, so the body must not use
// those parameters again and reads the members instead.
template <class TResult, class TCache>
EndArenaGameActionOf<TResult, TCache>::EndArenaGameActionOf(Engine::Ref<PlayerManager> playerManager,
                                                            Engine::Ref<GameRewardParsing> rewardParsing,
                                                            Engine::Ref<TCache> leaderboardCache,
                                                            const ArenaSnapshot& data, const ArenaMissionBase& mission,
                                                            const ArenaGameStats& stats, bool playerWon,
                                                            EndRewards rewards, Leaderboard leaderboard)
    : EndGameActionBase<TResult>(std::move(playerManager), std::move(rewardParsing), std::move(rewards)),
      dataSnapshot(data),
      missionSnapshot(mission.GetSnapshot()),
      arenaGameStats(stats),
      won(playerWon),
      m_LeaderboardCache(std::move(leaderboardCache)),
      m_Leaderboard(std::move(leaderboard)) {
    // The base depends on TResult, so its members are found only through this->.
    auto& form = this->postData;
    form["arenaTime"] = CommandText::Int(stats.serverTime());
    form["bossDamage"] = ArenaBossDamageText(stats.waveReached, data.maxWave, stats.bossDamage);
    form["waveReached"] = CommandText::Int(stats.waveReached);
    form["checkPointsTime"] = CommandText::Int(stats.timeBetweenCheckPoints());
    form["lastWaveTime"] = CommandText::Int(stats.timeToFinishLastWave());
    form["requestNewData"] = CommandText::Flag(this->m_PlayerManager->shouldGetNewData());
    form["heroes"] = EndGameActionBase<TResult>::GetHeroesStats(mission);
    // A mission without a leader sends an empty hero id. The explicit std::string() gives both
    // branches a string value.
    form["heroId"] = mission.leader() ? mission.leader()->heroId() : std::string();
}

// Rewards and player data are applied before the leaderboard is touched, so skipping the
// leaderboard step does not affect them.
template <class TResult, class TCache>
void EndArenaGameActionOf<TResult, TCache>::ApplyArenaEnd() {
    this->ApplyEnd();
    const auto& result = this->serverResult();
    // Both the cache and the caller's list are optional; if either is missing, the reply's local
    // rows, position and size are not passed on.
    if (m_LeaderboardCache && m_Leaderboard)
        m_LeaderboardCache->ConvertLeaderBoardEndGame(m_Leaderboard, result->localLeaderboard, result->position,
                                                      result->leaderboardSize);
}

// The member definitions live in this source file, so other files can link only against the pairs
// instantiated here. A new result and cache pair needs its own line.
template class EndArenaGameActionOf<Results::EndArenaGameResult, ArenaLeaderBoardClientCache>;
template class EndArenaGameActionOf<Results::EndHolidayArenaGameResult, HolidayArenaLeaderBoardClientCache>;

// Reduces ArenaData to an ArenaSnapshot, which lets one shared constructor serve both kinds of
// arena data.
EndArenaGameAction::EndArenaGameAction(Engine::Ref<PlayerManager> playerManager,
                                       Engine::Ref<GameRewardParsing> rewardParsing,
                                       Engine::Ref<ArenaLeaderBoardClientCache> leaderboardCache, const ArenaData& data,
                                       const ArenaMissionBase& mission, const ArenaGameStats& stats, bool playerWon,
                                       EndRewards rewards, Leaderboard leaderboard)
    : EndArenaGameActionOf(std::move(playerManager), std::move(rewardParsing), std::move(leaderboardCache),
                           data.GetSnapshot(), mission, stats, playerWon, std::move(rewards), std::move(leaderboard)) {}

// The data is passed by const reference and only its snapshot goes to the base, so the theme can
// still be read from it afterwards.
EndHolidayArenaGameAction::EndHolidayArenaGameAction(Engine::Ref<PlayerManager> playerManager,
                                                     Engine::Ref<GameRewardParsing> rewardParsing,
                                                     Engine::Ref<HolidayArenaLeaderBoardClientCache> leaderboardCache,
                                                     const HolidayArena::HolidayArenaData& data,
                                                     const ArenaMissionBase& mission, const ArenaGameStats& stats,
                                                     bool playerWon, EndRewards rewards, Leaderboard leaderboard)
    : EndArenaGameActionOf(std::move(playerManager), std::move(rewardParsing), std::move(leaderboardCache),
                           data.GetSnapshot(), mission, stats, playerWon, std::move(rewards), std::move(leaderboard)),
      arenaTheme(data.theme()) {}

}  // namespace Kelvo
