#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/start/server/missions/MissionResults.h"

// The requests that finish a played mission. The server grants the rewards and sends them back; the caller's own
// reward list is filled with them, so it is shared with the request and outlives it.
namespace Kelvo {

class CampaignMission;
class GameReward;
class GameRewardParsing;
class Hero;
class IMission;
class PlayerManager;

using EndRewards = std::shared_ptr<std::vector<Engine::Ref<GameReward>>>;

/// What every mission end sends of the line-up, and what it does with the reply.
template <class TResult>
class EndGameActionBase : public Tarnwick::Core::ServerActionOf<TResult> {
public:
    void OnSuccess() override {}
    /// The rewards the server granted, once the reply has filled them.
    const EndRewards& rewards() const { return m_Rewards; }

protected:
    EndGameActionBase() = default;
    EndGameActionBase(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                      EndRewards rewards)
        : m_PlayerManager(std::move(playerManager)),
          m_RewardParsing(std::move(rewardParsing)),
          m_Rewards(std::move(rewards)) {}

    /// The "heroes" value: per hero of the line-up, by id and in order, its level, item indexes and shot damage.
    static std::string GetHeroesStats(const IMission& mission);
    /// Logs the rewards, applies the reply's player data, then fills the caller's list with the rewards; they
    /// count as claimed when the day changed, since the fresh data holds them already.
    void ApplyEnd();

    Engine::Ref<PlayerManager> m_PlayerManager;

private:
    static std::vector<Engine::Ref<Hero>> GetHeroes(const IMission& mission);

    Engine::Ref<GameRewardParsing> m_RewardParsing;
    EndRewards m_Rewards;
};

/// A campaign mission won or lost.
class EndGameAction : public EndGameActionBase<Results::EndGameResult> {
public:
    static void Describe(Engine::Type<EndGameAction>& type) {
        type.Name("Kelvo::EndGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    /// What a campaign end reports besides the line-up. `challenges` are written from their public members;
    /// `tutorials` is sent only when given.
    struct Outcome {
        bool wasGameWon = false;
        bool isHard = false;
        std::string heroId;
        std::vector<std::string> wingmenIds;
        std::vector<std::string> introducedEnemies;
        std::vector<Engine::Ref<Engine::Object>> challenges;
        std::optional<std::vector<std::string>> finishedTutorials;
    };
    EndGameAction() = default;
    EndGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                  EndRewards rewards, const Outcome& outcome, const CampaignMission& mission);
    std::string id() const override { return "endgame"; }
    void OnSuccess() override;

    bool gameWon = false;
};

/// A daily operation won or lost.
class EndDailyOpGameAction : public EndGameActionBase<Results::EndGameResult> {
public:
    static void Describe(Engine::Type<EndDailyOpGameAction>& type) {
        type.Name("Kelvo::EndDailyOpGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    struct Outcome {
        bool wasGameWon = false;
        std::string heroId;
        std::vector<std::string> wingmenIds;
        std::vector<std::string> introducedEnemies;
        /// The mission's own challenges.
        std::vector<Engine::Ref<Engine::Object>> challenges;
    };
    EndDailyOpGameAction() = default;
    EndDailyOpGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                         EndRewards rewards, const Outcome& outcome, int32_t dailyOpId, const IMission& mission);
    std::string id() const override { return "enddailyopgame"; }
    void OnSuccess() override;

    bool hasWon = false;
};

/// A versus match won, lost or given up.
class EndVersusGameAction : public EndGameActionBase<Results::EndVersusGameResult> {
public:
    static void Describe(Engine::Type<EndVersusGameAction>& type) {
        type.Name("Kelvo::EndVersusGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    struct Outcome {
        bool wasGameWon = false;
        bool isBot = false;
        bool isForfeit = false;
        bool isRanked = false;
    };
    EndVersusGameAction() = default;
    EndVersusGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                        EndRewards rewards, const Outcome& outcome, const IMission& mission);
    std::string id() const override { return "endversusgame"; }
    void OnSuccess() override;

    bool gameWon = false;
};

/// The first tutorial's end: the server grants its rewards, which the caller's list receives; the player data is
/// not touched.
class EndTutorialWithRewardsAction : public Tarnwick::Core::ServerActionOf<Results::EndTutorialResult> {
public:
    static void Describe(Engine::Type<EndTutorialWithRewardsAction>& type) {
        type.Name("Kelvo::EndTutorialWithRewardsAction").Base<Tarnwick::Core::ServerAction>();
    }
    EndTutorialWithRewardsAction() = default;
    EndTutorialWithRewardsAction(const std::string& tutorialId, const std::string& heroId, EndRewards rewards,
                                 Engine::Ref<GameRewardParsing> rewardParsing);
    std::string id() const override { return "endtutorialwithrewards"; }
    void OnSuccess() override;

private:
    EndRewards m_Rewards;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

}  // namespace Kelvo
