#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"
#include "game/model/records/core/Enums.h"
#include "game/start/updates/BackgroundUpdatableData.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class GameReward;
class GameRewardParsing;
class MultiplayerRank;
class Hero;
class HeroManager;
class PlayerVsPlayerConstants;
enum class PlayerVsPlayerConstantsIds;
class ServerTime;
class VipData;
}  // namespace Kelvo

namespace Kelvo::PVP {

class PlayerVsPlayerLeaderBoardBracket;

/// Everything versus knows of the player and of the versus day: the day's definition (its end, map, leader type,
/// boosted elements and leaderboard brackets) joined with the player's versus record (trophies, bracket,
/// matchmaking, bot handicap, token pool and store), and what screens and the versus service derive from them.
class PlayerVsPlayerData : public Tarnwick::Core::DataAccessObject<PlayerVsPlayerData, PlayerVsPlayerDataRaw>,
                           public IBackgroundUpdatableData {
public:
    static void Describe(Engine::Type<PlayerVsPlayerData>& type) { type.Name("Kelvo::PVP::PlayerVsPlayerData"); }

    using ElementProbabilities = std::vector<std::pair<float, ElementType>>;
    /// The solo bracket's row of the bracket table that a team's power falls into, as the versus service gives it.
    using BracketTrophies = std::function<std::pair<int32_t, int32_t>(int32_t teamPower)>;

    struct Services {
        Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations;
        Engine::Ref<ServerTime> serverTime;
        Engine::Ref<HeroManager> heroManager;
        Engine::Ref<GameRewardParsing> rewardParsing;
        Engine::Ref<VipData> vipData;
        BracketTrophies bracketTrophies;
    };
    /// Binds the collaborators; made by the versus service, not by a container.
    void Bind(Services services);

    /// Takes a new day's definition.
    void LoadDefinition(const Engine::Ref<PlayerVsPlayerDefinitionDataRaw>& definition);
    void UpdateTokenPool(int32_t used, int64_t timestamp);
    /// Reads the versus constants' table again, as each load of the player's data does.
    void ReadConstants();
    /// Recomputes what the next victory or defeat pays a team.
    void CalculateWinAndLoseTokensAndTrophies(const std::vector<Engine::Ref<Hero>>& heroes);
    void ResetCalculationOfTopHeroes() { m_CachedExpectedHeroesPower = -1; }
    /// The bracket at `index`, clamped to the brackets there are; none before a definition.
    Engine::Ref<PlayerVsPlayerLeaderBoardBracket> GetBracket(int32_t index) const;
    /// The rank of a place (from 1) on a bracket's board of `count` players.
    Engine::Ref<MultiplayerRank> GetSoloRank(int32_t bracketIndex, int64_t count, int32_t position) const;
    /// Versus pays the reward's kind: its tokens always, anything else when a rank of the player's own bracket
    /// holds a reward of that kind.
    bool HasReward(const GameReward& reward) const;
    void AddTrophies(bool isWin) { rawData().trophies += isWin ? m_VictoryTrophies : m_DefeatTrophies; }

    int32_t trophies() const { return raw().trophies; }
    int32_t soloBracketIndex() const { return raw().soloIndex; }
    int32_t handicap() const { return raw().handicap; }
    bool played() const { return raw().played; }
    void setPlayed(bool played) { rawData().played = played; }
    bool matchMakingEnabled() const { return !raw().matchMakingDisabled; }

    Engine::DateTime midnight() const;
    Engine::DateTime soloLeaderboardEnd() const;
    /// Whole seconds to the day's end; negative once it has ended.
    int64_t timeRemaining() const { return SecondsTo(m_Definition->midnight); }
    int64_t soloLeaderboardRemaining() const { return SecondsTo(m_Definition->versusLeaderboardEnd); }
    /// The day has ended on the server's downloaded clock.
    bool shouldGetNewData() const override;
    bool isSingleBracket() const { return m_BracketLevels.size() < 2; }
    std::vector<std::string> unlockDialogHeroes() const;

    int32_t poolCapacity() const;
    Engine::DateTime poolResetTime() const;
    int32_t remainingInPool() const;
    int64_t poolResetTimeRemaining() const { return SecondsTo(raw().poolResetTimestamp); }

    /// The price of the next paid restock: the table's price for the restocks done, its last price repeating.
    int32_t storeRestockCost() const;
    int32_t restocksDoneCount() const { return raw().restockCount; }
    /// Restocks by ad allowed in a store period.
    int32_t adRestocksAllowed() const;
    /// A restock of the store asked for, counted at once as the server counts it; an ad's counts among the ads too.
    void CountStoreRestock(bool byAd) {
        ++rawData().restockCount;
        if (byAd) ++rawData().adCount;
    }
    void MarkStoreShown() { rawData().shown = true; }

    const std::vector<Engine::Ref<PlayerVsPlayerLeaderBoardBracket>>& soloBrackets() const { return m_SoloBrackets; }
    const std::vector<std::pair<int32_t, int32_t>>& bracketLevels() const { return m_BracketLevels; }
    WeaponType leaderType() const { return m_LeaderType; }
    MultiplayerEnvironment environment() const { return m_Environment; }
    const std::vector<ElementType>& boostedElements() const { return m_BoostedElements; }
    const ElementProbabilities& enemyProbabilities() const { return m_EnemyProbabilities; }
    const Engine::Ref<GameReward>& victoryTokens() const { return m_VictoryTokens; }
    const Engine::Ref<GameReward>& defeatTokens() const { return m_DefeatTokens; }
    int32_t victoryTrophies() const { return m_VictoryTrophies; }
    int32_t defeatTrophies() const { return m_DefeatTrophies; }
    /// A value of the versus constants' table; 0 without its row.
    float Constant(PlayerVsPlayerConstantsIds id) const;
    /// The text of a value of the versus constants' table; empty without its row.
    std::string ConstantText(PlayerVsPlayerConstantsIds id) const;

protected:
    void OnLoaded() override;

private:
    void LoadBrackets();
    int32_t ExpectedHeroesPower();
    int32_t TeamPower(const std::vector<Engine::Ref<Hero>>& heroes, std::string* log);
    Engine::Ref<GameReward> TokensReward(int32_t amount) const;
    double now() const;
    int64_t SecondsTo(int64_t timestamp) const;

    Services m_Services;
    Engine::Ref<PlayerVsPlayerDefinitionDataRaw> m_Definition = Engine::New<PlayerVsPlayerDefinitionDataRaw>();
    Engine::Ref<PlayerVsPlayerConstants> m_ConstantsConfig;
    int32_t m_CachedExpectedHeroesPower = -1;
    std::vector<Engine::Ref<PlayerVsPlayerLeaderBoardBracket>> m_SoloBrackets;
    std::vector<std::pair<int32_t, int32_t>> m_BracketLevels;
    WeaponType m_LeaderType = WeaponType::All;
    MultiplayerEnvironment m_Environment = MultiplayerEnvironment::City;
    std::vector<ElementType> m_BoostedElements;
    ElementProbabilities m_EnemyProbabilities;
    Engine::Ref<GameReward> m_VictoryTokens;
    Engine::Ref<GameReward> m_DefeatTokens;
    int32_t m_VictoryTrophies = 0;
    int32_t m_DefeatTrophies = 0;
};

}  // namespace Kelvo::PVP
