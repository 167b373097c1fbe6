#pragma once
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class GameReward;
class GameRewardParsing;
class NameConfig;
class PlayerLevelConfig;
class PlayerLevelConfigRow;

/// The player's profile as the game sees it: the level with its experience, energy cap and level-up rewards,
/// and the name with its rules. Levels are numbered from 1; the record holds the 0-based index.
class PlayerDetailData : public Tarnwick::Core::DataAccessObject<PlayerDetailData, PlayerDetailDataRaw> {
public:
    static void Describe(Engine::Type<PlayerDetailData>& type) { type.Name("Kelvo::PlayerDetailData"); }
    /// Reads the tables and the characters that names may hold.
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

    static constexpr const char* kAllowedCharactersKey = "Menu/AllowedNamedCharacters/AllowedCharacters.txt";

    Engine::Event<> ExperienceChanged;
    Engine::Event<> NewDataLoaded;
    Engine::Event<> NameChanged;
    /// The new level number, once for a rise of any number of levels.
    Engine::Event<int32_t> LevelUp;

    int32_t levelIndex() const { return raw().levelIndex; }
    int32_t levelNumber() const { return raw().levelIndex + 1; }
    static constexpr int32_t minLevel() { return 1; }
    int32_t maxLevelIndex() const { return maxLevel() - 1; }
    int32_t maxLevel() const;
    bool isMaxLevel() const { return levelNumber() >= maxLevel(); }

    int64_t experience() const { return raw().levelXp; }
    int64_t maxExperience() const { return GetMaxXPForLevel(levelNumber()); }
    float experienceProgress() const;
    /// The experience that takes a player from `forLevel` to the next; -1 at the top.
    int64_t GetMaxXPForLevel(int32_t forLevel) const;
    int32_t GetMaxEnergy(int32_t forLevel) const;
    int32_t currentMaxEnergy() const { return GetMaxEnergy(levelNumber()); }
    int32_t previousLevelMaxEnergy() const { return GetMaxEnergy(levelNumber() - 1); }
    int32_t GetEnergyRewardForLevel(int32_t forLevel) const;
    int32_t GetHardCurrencyRewardForLevel(int32_t forLevel) const;

    /// The rewards of every level reached since the last claim (the current level's when none is pending) as server
    /// records: energy, then premium currency, each when above 0. The server paid each of those levels.
    std::vector<Engine::Ref<DatabaseReward>> serverRewards() const;
    /// The part of `serverRewards` that the device's balances lack: an energy balance or a wallet that came from
    /// the server after a level was reached holds that level's energy or gold already.
    std::vector<Engine::Ref<DatabaseReward>> rewardsMissingOnDevice() const;
    /// The server's energy balance arrived: it holds the energy of every level reached so far.
    void EnergyBalanceLoaded() { m_EnergyInBalanceForLevel = levelNumber(); }
    /// The server's wallet arrived: it holds the gold of every level reached so far.
    void GoldBalanceLoaded() { m_GoldInBalanceForLevel = levelNumber(); }
    /// `serverRewards` as rewards to show, player experience first.
    std::vector<Engine::Ref<GameReward>> GetRewards() const;
    /// Credits `rewardsMissingOnDevice` once for the current level; a second call grants nothing.
    void ClaimLocallyLevelUpRewards();
    /// A level reached on the device whose rewards were not claimed yet: its celebration has not been shown.
    bool hasUncelebratedLevelUp() const { return m_RaisedLevel > m_ClaimedRewardsForLevel; }
    /// Adds experience locally (the server grants its own), carrying it into further levels.
    void AddXp(int64_t xpAmount);
    void SimulateAddingXP(int64_t xpAmount, int32_t& endLevel, int64_t& endXp) const;

    /// What a player without a name is called.
    static constexpr const char* kNoName = "No Name";
    /// `kNoName` while the player has none.
    std::string playerName() const { return raw().playerName.empty() ? kNoName : raw().playerName; }
    const std::string& playerRawName() const { return raw().playerName; }
    int32_t changeNameCount() const { return raw().changeNameCount; }
    int32_t minimumCharacters() const;
    int32_t maximumCharacters() const;
    /// The first change is free.
    int32_t nameChangePrice() const;
    /// Two blanks or underscores in a row, which names may not hold.
    static const std::regex& SPACES_RESTRICTION();
    /// Any blank, which alliance tags may not hold.
    static const std::regex& SPACES_PRESENT_IN_TAG();
    /// True at the first character that names may not hold; every text has one before the list has loaded.
    bool AreThereNotAllowedCharacters(std::string_view text) const;
    void ChangeName() { NameChanged.Raise(); }

    /// The characters that names may hold, one or more a line; line breaks are not among them.
    void SetAllowedCharacters(std::string_view text);

protected:
    void OnLoaded() override;

private:
    void FindConfigs();
    void LoadAllowedCharacters();
    /// The row of a level number, clamped into the table; a level outside it is logged as an error.
    int32_t GetIndexIntoConfigs(int32_t forLevel) const;
    void RaiseLevel(int32_t oldIndex, int32_t endLevel);
    const PlayerLevelConfigRow* RowForLevel(int32_t forLevel) const;
    /// The rewards of the levels awaiting their celebration, energy only from `firstEnergyLevel` on and gold only
    /// from `firstGoldLevel` on.
    std::vector<Engine::Ref<DatabaseReward>> LevelRewards(int32_t firstEnergyLevel, int32_t firstGoldLevel) const;
    /// Player experience first; none before the reward parser is known.
    std::vector<Engine::Ref<GameReward>> ToGameRewards(const std::vector<Engine::Ref<DatabaseReward>>& records) const;
    int32_t NameRule(int index, int32_t fallback) const;

    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<PlayerLevelConfig> m_LevelConfig;
    Engine::Ref<NameConfig> m_NameConfig;
    int32_t m_ClaimedRewardsForLevel = 0;
    int32_t m_RaisedLevel = 0;
    /// The lowest level reached on the device whose rewards are still to be claimed; 0 when none is.
    int32_t m_FirstUnpaidLevel = 0;
    /// The highest level whose energy the energy balance already holds.
    int32_t m_EnergyInBalanceForLevel = 0;
    /// The highest level whose gold the wallet already holds.
    int32_t m_GoldInBalanceForLevel = 0;
    std::set<char32_t> m_AllowedNameCharacters;
};

}  // namespace Kelvo
