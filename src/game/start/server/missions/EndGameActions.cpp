/*
 * Builds the forms that report a finished mission and applies the rewards that come back. The
 * constructors turn the outcome and the mission's heroes into text fields in postData, using the
 * JSON helpers at the top. On success the campaign, daily op and versus actions go through
 * EndGameActionBase::ApplyEnd, which updates the player and then replaces the contents of the
 * caller's rewards list. The tutorial action converts its rewards itself and does not update the
 * player. The arena end actions also use the base class instantiated here.
 */
#include "game/start/server/missions/EndGameActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/IMission.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(EndGameAction);
KELVO_REGISTER(EndDailyOpGameAction);
KELVO_REGISTER(EndVersusGameAction);
KELVO_REGISTER(EndTutorialWithRewardsAction);

namespace {

/// A number as JSON carries it; a value that is no number counts as none.
double Finite(float value) { return std::isfinite(value) ? static_cast<double>(value) : 0.0; }

/// A mission challenge by its public readable state; the server merges "isSuccess" and "completed" into the stars.
std::string ChallengeText(const Challenge& challenge) {
    // The three numeric fields go through Finite because JSON cannot express NaN or infinity. A
    // challenge with an infinite target is sent with 0.
    Engine::Json entry = Engine::Json::Object();
    entry["text"] = challenge.text();
    entry["targetValue1"] = Finite(challenge.targetValue1());
    entry["targetValue2"] = Finite(challenge.targetValue2());
    entry["failed"] = challenge.failed();
    entry["isSuccess"] = challenge.isSuccess();
    entry["completed"] = challenge.completed();
    entry["progress"] = Finite(challenge.progress());
    return entry.Dump();
}

/// Challenges as the server reads them; a record of another kind by its public members, without class tags.
std::string ChallengesText(const std::vector<Engine::Ref<Engine::Object>>& challenges) {
    // Applies only to records that are not challenges, since ChallengeText writes its fields by
    // hand.
    Engine::JsonOptions options;
    options.typeTags = false;
    std::string text = "[";
    for (const Engine::Ref<Engine::Object>& record : challenges) {
        // The text starts as "[" with length 1, so a greater length means an entry has already
        // been written and a comma is due. An empty list ends up as "[]".
        if (text.size() > 1) text += ",";
        // A record that is not a Challenge falls through to the general serializer. An empty
        // reference is written as null, so the array keeps one entry per record.
        if (const auto challenge = record.As<Challenge>())
            text += ChallengeText(*challenge);
        else
            text += record ? Engine::JsonSerializer::ToText(record, options) : std::string("null");
    }
    return text + "]";
}

// Used for the log lines in this file; the reply's rewards are not sent back through it.
std::string RewardsText(const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    return CommandText::Rewards(rewards);
}

}  // namespace

// Returns the leader first and then the wingmen, leaving out empty places. A mission with a leader
// and only a second wingman yields two heroes, so an index does not identify the place.
template <class TResult>
std::vector<Engine::Ref<Hero>> EndGameActionBase<TResult>::GetHeroes(const IMission& mission) {
    std::vector<Engine::Ref<Hero>> heroes;
    // The elements of a braced list are const, so the loop takes each by value; that copy can then
    // be moved into the result.
    for (Engine::Ref<Hero> hero : {mission.leader(), mission.wingMan1(), mission.wingMan2()})
        if (hero) heroes.push_back(std::move(hero));
    return heroes;
}

// Gives one JSON object keyed by hero id. If two heroes had the same id, the later one would
// replace the earlier; with no heroes the object is empty.
template <class TResult>
std::string EndGameActionBase<TResult>::GetHeroesStats(const IMission& mission) {
    Engine::Json stats = Engine::Json::Object();
    for (const Engine::Ref<Hero>& hero : GetHeroes(mission)) {
        Engine::Json entry = Engine::Json::Object();
        entry["heroLevel"] = hero->level();
        entry["weaponIndex"] = hero->weaponBoughtIndex();
        entry["armorIndex"] = hero->armorBoughtIndex();
        entry["abilityIndex"] = hero->abilityBoughtIndex();
        // The shot damage is asked for only when the hero holds a weapon; otherwise 0 is written
        // and GetShotDamage is not called.
        entry["d"] = hero->items().weapon ? static_cast<double>(hero->GetShotDamage(&mission)) : 0.0;
        stats[hero->heroId()] = std::move(entry);
    }
    return stats.Dump();
}

// Shared success step of the end actions. It needs the reply, the player manager, the reward
// parser and the rewards list to be set, as all four are dereferenced without a check. A
// default-constructed action has not been given the last three through its constructor.
template <class TResult>
void EndGameActionBase<TResult>::ApplyEnd() {
    const Engine::Ref<TResult>& result = this->serverResult();
    Engine::Log::Info("#Server# DatabaseResult = {}, rewards = {}", Tarnwick::Core::DatabaseResultName(result->id),
                      RewardsText(result->rewards));
    // Passes each result type on as Results::EndGameResult, so the player manager handles one
    // type. This happens before the rewards are converted. The template keyword is needed because
    // the type of result depends on TResult.
    m_PlayerManager->UpdatePlayerData(result.template As<Results::EndGameResult>());
    // The caller keeps the same list object and reads it once the request is done.
    *m_Rewards = m_RewardParsing->ConvertToGameRewards(&result->rewards, &GameRewardParsing::SortFirstPlayerXp,
                                                       result->midnightPassed);
}

// The member definitions are in this file, so each result type used with the base elsewhere must
// be listed here or its calls fail to link. The two arena results serve EndArenaGameActionOf.
template class EndGameActionBase<Results::EndGameResult>;
template class EndGameActionBase<Results::EndVersusGameResult>;
template class EndGameActionBase<Results::EndArenaGameResult>;
template class EndGameActionBase<Results::EndTitanGameResult>;
template class EndGameActionBase<Results::EndHolidayArenaGameResult>;

// The base has taken over playerManager by the time the body runs, which is why the last line
// reads m_PlayerManager. The win flag is stored as well as sent, so it can be read from the action
// later.
EndGameAction::EndGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                             EndRewards rewards, const Outcome& outcome, const CampaignMission& mission)
    : EndGameActionBase(std::move(playerManager), std::move(rewardParsing), std::move(rewards)),
      gameWon(outcome.wasGameWon) {
    postData["missionId"] = CommandText::Int(mission.missionId());
    postData["isWin"] = CommandText::Flag(outcome.wasGameWon);
    postData["isHard"] = CommandText::Flag(outcome.isHard);
    postData["heroId"] = outcome.heroId;
    postData["wingmenId"] = CommandText::Texts(outcome.wingmenIds);
    postData["introducedEnemies"] = CommandText::Texts(outcome.introducedEnemies);
    postData["challenges"] = ChallengesText(outcome.challenges);
    postData["heroes"] = GetHeroesStats(mission);
    // Without finished tutorials the key is left out entirely. A list that is set but empty still
    // sends the key.
    if (outcome.finishedTutorials) postData["tutorials"] = CommandText::Texts(*outcome.finishedTutorials);
    postData["requestNewData"] = CommandText::Flag(m_PlayerManager->shouldGetNewData());
}

void EndGameAction::OnSuccess() { ApplyEnd(); }

// Sends the daily op id in place of a mission id, and has neither a difficulty flag nor a tutorial
// list. The remaining fields are built as for a campaign mission.
EndDailyOpGameAction::EndDailyOpGameAction(Engine::Ref<PlayerManager> playerManager,
                                           Engine::Ref<GameRewardParsing> rewardParsing, EndRewards rewards,
                                           const Outcome& outcome, int32_t dailyOpId, const IMission& mission)
    : EndGameActionBase(std::move(playerManager), std::move(rewardParsing), std::move(rewards)),
      hasWon(outcome.wasGameWon) {
    postData["dailyOpId"] = CommandText::Int(dailyOpId);
    postData["isWin"] = CommandText::Flag(outcome.wasGameWon);
    postData["heroId"] = outcome.heroId;
    postData["wingmenId"] = CommandText::Texts(outcome.wingmenIds);
    postData["requestNewData"] = CommandText::Flag(m_PlayerManager->shouldGetNewData());
    postData["introducedEnemies"] = CommandText::Texts(outcome.introducedEnemies);
    postData["challenges"] = ChallengesText(outcome.challenges);
    postData["heroes"] = GetHeroesStats(mission);
}

void EndDailyOpGameAction::OnSuccess() { ApplyEnd(); }

// Reports how the match was played (bot, forfeit, ranked) and sends no challenges or wingman ids
// as separate fields. Wingmen still appear in "heroes".
EndVersusGameAction::EndVersusGameAction(Engine::Ref<PlayerManager> playerManager,
                                         Engine::Ref<GameRewardParsing> rewardParsing, EndRewards rewards,
                                         const Outcome& outcome, const IMission& mission)
    : EndGameActionBase(std::move(playerManager), std::move(rewardParsing), std::move(rewards)),
      gameWon(outcome.wasGameWon) {
    postData["isWin"] = CommandText::Flag(outcome.wasGameWon);
    postData["isBot"] = CommandText::Flag(outcome.isBot);
    postData["isForfeit"] = CommandText::Flag(outcome.isForfeit);
    postData["isRanked"] = CommandText::Flag(outcome.isRanked);
    postData["requestNewData"] = CommandText::Flag(m_PlayerManager->shouldGetNewData());
    postData["heroes"] = GetHeroesStats(mission);
    // The hero id comes from the mission's leader, not from the outcome as in the campaign and
    // daily op forms. No leader gives an empty id.
    postData["heroId"] = mission.leader() ? mission.leader()->heroId() : std::string();
}

void EndVersusGameAction::OnSuccess() {
    // The versus data is optional and is only logged here; ApplyEnd runs with or without it.
    if (const auto& versus = serverResult()->versusData)
        Engine::Log::Info("#Server# usedFromPool = {}, pool reset timestamp = {}", versus->usedFromPool,
                          versus->poolResetTimestamp);
    ApplyEnd();
}

// Takes no player manager, so its success step cannot refresh player data and handles rewards
// only.
EndTutorialWithRewardsAction::EndTutorialWithRewardsAction(const std::string& tutorialId, const std::string& heroId,
                                                           EndRewards rewards,
                                                           Engine::Ref<GameRewardParsing> rewardParsing)
    : m_Rewards(std::move(rewards)), m_RewardParsing(std::move(rewardParsing)) {
    postData["tutId"] = tutorialId;
    postData["heroId"] = heroId;
}

// Follows ApplyEnd but passes a fixed false where that passes the reply's midnightPassed. The
// assignment replaces the contents of the caller's list and keeps the list object, so a reference
// held from before the request sees the new rewards.
void EndTutorialWithRewardsAction::OnSuccess() {
    const auto& result = serverResult();
    Engine::Log::Info("#Server# DatabaseResult = {}, rewards = {}", Tarnwick::Core::DatabaseResultName(result->id),
                      RewardsText(result->rewards));
    *m_Rewards = m_RewardParsing->ConvertToGameRewards(&result->rewards, &GameRewardParsing::SortFirstPlayerXp, false);
}

}  // namespace Kelvo
