#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

class CrateItemConfigData;
class Hero;
class GameRewardHeroXP;
class HeroManager;
class HeroSkillPointsManager;
class NanobotManager;
class PlayerDetailManager;
class RewardSetsRow;
class VipManager;
namespace Alliances {
class AllianceManager;
}  // namespace Alliances

/// Turns server reward records into game rewards, builds the possible rewards of a reward set, rolls quick play,
/// and sorts rewards for display. Every reward of the game is made here.
class GameRewardParsing : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<GameRewardParsing>& type) {
        type.Name("Kelvo::GameRewardParsing").Base<Tarnwick::Core::GameManager>();
    }
    using Rewards = std::vector<Engine::Ref<GameReward>>;
    using Records = std::vector<Engine::Ref<DatabaseReward>>;
    using Comparison = std::function<int(const Engine::Ref<GameReward>&, const Engine::Ref<GameReward>&)>;

    void Construct(Engine::Ref<Wallet> wallet, Engine::Ref<CardInventory> cardInventory,
                   Engine::Ref<EnergyManager> energyManager,
                   Engine::Optional<Engine::Ref<NanobotManager>> nanobotManager = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<VipManager>> vipManager = {},
                   Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPointsManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager = {});

    /// The reward of the record's kind; an unknown kind logs and becomes soft currency.
    Engine::Ref<GameReward> ConvertToGameReward(const Engine::Ref<DatabaseReward>& record) const;
    /// A reply's list, in order, sorted when a comparison is given. `alreadyClaimed`: the reply's data already
    /// holds them, so they are marked claimed without applying.
    Rewards ConvertToGameRewards(const Records* records, const Comparison& comparison, bool alreadyClaimed) const;
    Engine::Ref<GameReward> CreateNewDuplicate(const GameReward& reward) const;
    Engine::Ref<GameReward> CreateNewDuplicateWithPercentAmount(const GameReward& reward, float percent) const;
    /// Claims the extra of an ad's multiplier on a reward claimed once, and gives the total, marked claimed.
    Engine::Ref<GameReward> ClaimAdReward(const GameReward& reward, int32_t multiplier) const;
    /// Appends the element's name to every card record whose id is an elemental template.
    void ChangeElementalRewards(Records& records, ElementType element) const;

    static int SortRewards(const Engine::Ref<GameReward>& a, const Engine::Ref<GameReward>& b);
    static int SortPossibilityRewards(const Engine::Ref<GameReward>& a, const Engine::Ref<GameReward>& b);
    static int SortFirstPlayerXp(const Engine::Ref<GameReward>& a, const Engine::Ref<GameReward>& b);
    static bool IsEndScreenReward(const Engine::Ref<GameReward>& reward);
    /// The experience that the first reward for the hero gives; 0 when there is none or it was claimed.
    static int32_t GetHeroExperienceGained(const std::vector<Engine::Ref<GameRewardHeroXP>>& rewards, const Hero& hero);
    /// The player's level once the first player-experience reward is claimed; the current level when there is none
    /// or it was claimed.
    static int32_t GetPlayerLevelAfterClaimingRewards(const Rewards& rewards, const PlayerDetailManager& manager);
    /// Sorts in place by a comparison, keeping the order of equals.
    static void Sort(Rewards& rewards, const Comparison& comparison);

    /// The possible rewards of a reward set, for display, sorted.
    Rewards GetRewards(const RewardSetsRow* row) const;
    /// The possible rewards of `rewardRow` and, marked first-time, those of `firstRewardRow`, sorted.
    Rewards GetFirstRewards(const RewardSetsRow* rewardRow, const RewardSetsRow* firstRewardRow) const;
    /// Concrete records for `count` plays of a row.
    static Records GetRewards(const RewardSetsRow& row, int32_t count, Engine::Random& random);
    /// One concrete record for each possible reward.
    static Records GetRewards(const Rewards& possible, Engine::Random& random);
    /// The possible rewards of one crate item, each with its weight: one per separate record, and one over the
    /// range of the probabilities.
    Rewards ParseCrateConfigRow(const CrateItemConfigData& data) const;

private:
    /// A reward built directly from a kind and param, showing a range.
    Engine::Ref<GameReward> Possible(RewardType type, const std::string& param,
                                     std::pair<int32_t, int32_t> range) const;

    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<NanobotManager> m_NanobotManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<HeroSkillPointsManager> m_SkillPointsManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
};

}  // namespace Kelvo
